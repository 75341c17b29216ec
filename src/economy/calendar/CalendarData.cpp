/*
 * Fills one calendar day from the text cells of a table row, checking them from left to right.
 */
#include "economy/calendar/CalendarData.h"

#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"

namespace plink {

namespace {

// Leaves the field untouched when parsing failed, and logs the column, counted from 0.
template <class Value>
bool Take(Value& field, std::optional<Value> parsed, int column, std::string_view typeName) {
    if (parsed)
        field = *parsed;
    else
        Logging::LogError(
            Strings::Format("[CalendarData, PopulateData] Unable to parse column[{0}] as {1}!", column, typeName));
    return parsed.has_value();
}

} // namespace

// On false the columns before the bad one have already been written, so the caller must drop the
// object. Cells past the fifth are ignored.
bool CalendarData::PopulateData(const std::vector<std::string>& columns) {
    if (columns.size() < 5) {
        Logging::LogError("[CalendarData] Columns length is < 5. Length found: " + std::to_string(columns.size()));
        return false;
    }
    if (!Take(m_CalendarId, Strings::ParseInt(columns[0]), 0, "int") ||
        !Take(m_Day, Strings::ParseInt(columns[1]), 1, "int") ||
        !Take(m_RewardType, ParseEnum<RewardTypeEnum>(columns[2]), 2, "RewadTypeEnum"))
        return false;
    m_RewardUniqueId = columns[3];
    return Take(m_RewardAmount, Strings::ParseInt(columns[4]), 4, "int");
}

} // namespace plink
