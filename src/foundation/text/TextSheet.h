#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The translation sheet: tab-separated lines of a use flag, a text id and that text in each language. Only a line whose
// flag is "1" counts. A line break inside a text is written as a backslash and an n.
namespace plink::TextSheet {

inline constexpr std::string_view kResourceName = "text/texts.tsv";

struct Line {
    // Counts the lines that are not empty, from 0.
    int number = 0;
    // The id without any blanks, by which the text is asked for.
    std::string id;
    // As they are written, in the order of the fields of LocalizationTextData. Cells that the line lacks are empty.
    std::array<std::string, 10> cells;
};

// The lines in use that have an id cell, even an empty one.
std::vector<Line> ReadUsedLines(std::string_view sheet);

} // namespace plink::TextSheet
