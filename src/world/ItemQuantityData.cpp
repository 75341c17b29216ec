/*
 * Turns an item's name and owned quantity into a save entry and back.
 */
#include "world/ItemQuantityData.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace plink {

std::string ItemQuantityData::ToTextString() const {
    return fmt::format("{} {} ", m_TechName, m_QuantityOwned);
}

bool ItemQuantityData::FromTextString(std::string_view techname, std::string_view quantityOwned) {
    const std::optional<int> quantity = Strings::ParseInt(quantityOwned);
    // Stops before either field is written, so a failed read cannot mix old and new values.
    if (!quantity)
        return false;
    m_TechName = techname;
    m_QuantityOwned = *quantity;
    return true;
}

} // namespace plink
