#pragma once

#include <array>
#include <string_view>

namespace plink {

// The seasonal event that is running; DEFAULT when there is none. The names are part of preference keys, cloud file
// names, text ids and resource paths.
enum class CurrentSeason { DEFAULT, CHRISTMAS, CHINESENEWYEAR, SPRING, EASTER, CARNIVAL, SUMMER, COUNT };

constexpr auto EnumNames(CurrentSeason) {
    return std::to_array<std::string_view>(
        {"DEFAULT", "CHRISTMAS", "CHINESENEWYEAR", "SPRING", "EASTER", "CARNIVAL", "SUMMER", "COUNT"});
}

} // namespace plink
