#pragma once

#include <string_view>

namespace plink {

// The colour of a troop or of its barracks, for the menus' filters.
enum class ColourType { Unset, BLUE, RED, CYAN, VIOLET };

// An id that names no other colour is blue.
constexpr ColourType ColourOf(std::string_view techName) {
    const auto names = [techName](std::string_view colour) { return techName.find(colour) != techName.npos; };
    if (names("RED"))
        return ColourType::RED;
    if (names("CYAN"))
        return ColourType::CYAN;
    return names("VIOLET") ? ColourType::VIOLET : ColourType::BLUE;
}

} // namespace plink
