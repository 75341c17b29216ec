#pragma once

#include <array>
#include <string_view>

namespace plink {

// The kind of a reward in achievements, quests, calendars, mails and the shop catalogues.
enum class RewardTypeEnum { NONE, RUDAR, GEMS, TROOPS, BUILDINGS, SEASONALS };

constexpr auto EnumNames(RewardTypeEnum) {
    return std::to_array<std::string_view>({"NONE", "RUDAR", "GEMS", "TROOPS", "BUILDINGS", "SEASONALS"});
}

} // namespace plink
