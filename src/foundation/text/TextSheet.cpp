/*
 * Turns the sheet into its used lines: it splits the text at line feeds, cuts each line into cells
 * and keeps those flagged "1" with a blank-free id.
 */
#include "foundation/text/TextSheet.h"

#include "foundation/text/Strings.h"

#include <algorithm>

namespace plink::TextSheet {

std::vector<Line> ReadUsedLines(std::string_view sheet) {
    std::vector<Line> used;
    const std::vector<std::string_view> lines = Strings::SplitViews(sheet, "\n", Strings::EmptyPieces::Drop);
    for (int number = 0; number < std::ssize(lines); ++number) {
        std::string_view text = lines[number];
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        // A line holding a lone carriage return is not empty when the sheet is split, so it takes
        // a number before failing here.
        const std::vector<std::string_view> cells = Strings::SplitViews(text, "\t\r");
        if (cells.size() < 2 || cells[0] != "1")
            continue;
        Line& line = used.emplace_back(Line{number, Strings::ReplaceAll(cells[1], " ", "")});
        std::copy_n(cells.begin() + 1, std::min(cells.size() - 1, line.cells.size()), line.cells.begin());
    }
    return used;
}

} // namespace plink::TextSheet
