#pragma once

#include <string>
#include <string_view>

namespace plink {

// How many of one kind of item the player owns; BuildingQuantityData and TroopQuantityData are this.
struct ItemQuantityData {
    std::string m_TechName;
    int m_QuantityOwned = 0;

    // Its entry in the cloud save: the technical name, the quantity and a space after each.
    std::string ToTextString() const;
    // False, with nothing changed, when the quantity is not a number.
    bool FromTextString(std::string_view techname, std::string_view quantityOwned);
};

} // namespace plink
