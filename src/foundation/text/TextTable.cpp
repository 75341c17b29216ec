/*
 * Cuts a text into rows at line ends and each row into cells at the separator; Load only fetches
 * the text that Parse reads.
 */
#include "foundation/text/TextTable.h"

#include "engine/assets/Resources.h"
#include "foundation/text/Strings.h"

namespace plink::TextTable {

std::vector<Row> Parse(std::string_view text, char separator) {
    std::vector<Row> rows;
    for (const std::string_view line : Strings::SplitViews(text, "\r\n", Strings::EmptyPieces::Drop))
        rows.push_back(Strings::Split(line, {&separator, 1}));
    return rows;
}

std::vector<Row> Load(std::string_view resourcePath, char separator) {
    return Parse(Resources::Require(resourcePath), separator);
}

} // namespace plink::TextTable
