/*
 * Load cuts a table into rows of text cells, and the Next methods convert them one by one while
 * m_Next moves along the row. A bad cell is reported and reading goes on, so one run can show
 * several mistakes.
 */
#include "economy/TableRow.h"

#include "engine/assets/Resources.h"

namespace plink {

std::vector<TableRow> TableRow::Load(std::string_view tableName) {
    std::vector<TableRow> rows;
    const std::string text = Resources::Require(tableName);
    int lineNumber = 0;
    for (const std::string_view line : Strings::SplitViews(text, "\n")) {
        // Skipped lines are counted too, so that reports give the line's real place in the file.
        ++lineNumber;
        if (Strings::Trim(line).empty() || line.starts_with('#'))
            continue;
        TableRow& row = rows.emplace_back();
        row.m_TableName = tableName;
        row.m_Line = lineNumber;
        row.m_Cells = Strings::Split(Strings::Trim(line), "\t");
    }
    return rows;
}

bool TableRow::Accept(std::string_view text) {
    const bool matches = m_Next < m_Cells.size() && m_Cells[m_Next] == text;
    // The position moves only on a match; otherwise the same cell is still there for the next
    // read.
    m_Next += matches ? 1 : 0;
    return matches;
}

std::string TableRow::NextText() {
    if (Accept("-"))
        return {};
    // The position advances even past the end, so it is the cell's number counted from 1: the
    // fourth read of a three-cell row reports cell 4.
    if (++m_Next <= m_Cells.size())
        return m_Cells[m_Next - 1];
    ReportLastCell("present");
    return {};
}

int TableRow::NextInt() {
    return Checked(Strings::ParseInt(NextText()), "a whole number");
}

float TableRow::NextFloat() {
    return Checked(Strings::ParseFloat(NextText()), "a number");
}

void TableRow::ReportLastCell(std::string_view expected) const {
    Resources::ReportMalformed(m_TableName, m_Line, Strings::Format("cell {0} is not {1}", m_Next, expected));
}

} // namespace plink
