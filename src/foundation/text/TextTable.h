#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads the data tables that ship with the game: one row a line, cells between commas or tabs, no quoting.
namespace plink::TextTable {

using Row = std::vector<std::string>;

// Lines may end in LF or CR LF. Empty lines are dropped and empty cells kept; a heading is a row like any other.
std::vector<Row> Parse(std::string_view text, char separator = ',');
// The same for a shipped file. One that is not shipped is logged as an error and has no rows.
std::vector<Row> Load(std::string_view resourcePath, char separator = ',');

} // namespace plink::TextTable
