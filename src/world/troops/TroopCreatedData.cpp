/*
 * Converts a troop record to and from its cloud save entry, and compares two records.
 */
#include "world/troops/TroopCreatedData.h"

#include "foundation/text/Strings.h"

namespace plink {

std::string TroopCreatedData::ToTextString() const {
    return m_TechName + (m_Placed ? " 1 " : " 0 ");
}

bool TroopCreatedData::FromTextString(std::string_view techname, std::string_view placed) {
    const std::optional<int> flag = Strings::ParseInt(placed);
    if (!flag)
        return false;
    m_TechName = techname;
    // Any number other than 1, such as 0 or 2, reads as not placed.
    m_Placed = *flag == 1;
    return true;
}

bool TroopCreatedData::IsSameAs(const TroopCreatedData& otherData) const {
    return m_TechName == otherData.m_TechName && m_Index == otherData.m_Index && m_Placed == otherData.m_Placed;
}

} // namespace plink
