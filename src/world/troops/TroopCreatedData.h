#pragma once

#include <string>
#include <string_view>

namespace plink {

// One troop that the player owns, on the island or waiting in the inventory. The player record and the troop that
// walks the island share the one record through a std::shared_ptr.
struct TroopCreatedData {
    bool m_Placed = false;
    std::string m_TechName;
    int m_Index = 0; // not part of the cloud save

    // Its entry in the cloud save: "TROOP_TIKO_01_1STAR_RED 1 ".
    std::string ToTextString() const;
    // False, with nothing changed, when the flag is not a number.
    bool FromTextString(std::string_view techname, std::string_view placed);
    bool IsSameAs(const TroopCreatedData& otherData) const;
};

} // namespace plink
