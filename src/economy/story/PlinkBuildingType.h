#pragma once

#include <array>
#include <string_view>

namespace plink {

// The kinds of building that a story stage can ask for.
enum class PlinkBuildingType { ANY, TROOPS, TOWERS, SILO_VAZI, WATATREE, WINTATREE, FLAMTREE, ROKTREE, SHADOTREE };

constexpr auto EnumNames(PlinkBuildingType) {
    return std::to_array<std::string_view>(
        {"ANY", "TROOPS", "TOWERS", "SILO_VAZI", "WATATREE", "WINTATREE", "FLAMTREE", "ROKTREE", "SHADOTREE"});
}

} // namespace plink
