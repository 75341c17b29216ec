#pragma once

#include "foundation/utilities/EnumNames.h"

#include <string>
#include <string_view>
#include <vector>

namespace plink {

// One row of a tab-separated table, read from left to right. "-" stands for an empty cell. A cell that is missing or
// does not read is reported with its file and line, and gives an empty text, 0 or the enumeration's first value.
class TableRow {
public:
    // Without empty lines and those that begin with "#".
    static std::vector<TableRow> Load(std::string_view tableName);
    // The table that holds a record such as "AutoGenData/SeasonalCalendarItemList".
    static std::string RecordTableName(const std::string& record) { return "tables/" + record + ".tsv"; }

    const std::vector<std::string>& Cells() const { return m_Cells; }
    // Steps over the next cell if it is that text.
    bool Accept(std::string_view text);

    std::string NextText();
    int NextInt();
    float NextFloat();
    // An empty cell is the first value, without a report.
    template <class Enum>
    Enum NextEnum() {
        const std::string text = NextText();
        return text.empty() ? Enum{} : Checked(ParseEnum<Enum>(text), "a known name");
    }

private:
    template <class Value>
    Value Checked(std::optional<Value> value, std::string_view expected) const {
        if (!value)
            ReportLastCell(expected);
        return value.value_or(Value{});
    }
    void ReportLastCell(std::string_view expected) const;

    std::string m_TableName;
    int m_Line = 0;
    std::vector<std::string> m_Cells;
    std::size_t m_Next = 0;
};

} // namespace plink
