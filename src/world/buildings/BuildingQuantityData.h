#pragma once

#include <string>
#include <string_view>

namespace plink {

// How many of one kind of building the player owns.
struct BuildingQuantityData {
    std::string m_TechName;
    int m_QuantityOwned = 0;

    // Its entry in the cloud save: "BUILD_TIKO_BARRACKS_ALL_01_1STAR 2 ".
    std::string ToTextString() const;
    // False, with nothing changed, when the quantity is not a number.
    bool FromTextString(std::string_view techname, std::string_view quantityOwned);
};

} // namespace plink
