#pragma once

#include "economy/rewards/RewardTypeEnum.h"

namespace plink {

// Troops and buildings are granted one by one, so an amount without bounds would hang the game.
inline constexpr int kMostItemsInOneReward = 100;

// Whether the reward needs the id of a troop or a building.
constexpr bool IsItemReward(RewardTypeEnum type) {
    return type == RewardTypeEnum::TROOPS || type == RewardTypeEnum::BUILDINGS;
}

} // namespace plink
