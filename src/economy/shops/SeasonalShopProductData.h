#pragma once

#include "economy/rewards/RewardTypeEnum.h"
#include "world/troops/TroopRace.h"

#include <string>

namespace plink {

// A troop or building that the gem shop sells for Gems.
struct SeasonalShopProductData {
    std::string m_ProductID; // the technical name
    RewardTypeEnum m_ProductType = RewardTypeEnum::TROOPS;
    TroopRace m_Race = TroopRace::Unset;
    std::string m_Title; // both already in the player's language
    std::string m_Description;
    int m_Price = 0;
};

} // namespace plink
