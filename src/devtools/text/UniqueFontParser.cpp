/*
 * Decodes the text into code points, encodes each back to UTF-8 and keeps a set of those already
 * met, so the list grows only on a first appearance. The file is written once, after the loop.
 */
#include "devtools/text/UniqueFontParser.h"

#include "devtools/text/ToolFiles.h"
#include "engine/core/Utf8.h"
#include "foundation/Logging.h"

#include <fmt/format.h>

#include <unordered_set>

namespace plink {

void UniqueFontParser::OnStart() {
    std::string list;
    std::unordered_set<std::string> seen;
    for (const char32_t codePoint : Utf8::Decode(m_FileToConvert)) {
        const std::string character = Utf8::Encode({&codePoint, 1});
        // A plain space is not skipped and enters the list like a letter.
        if (character == "\t" || character == "\n" || character == "\r")
            continue;
        // For "abca" the second "a" is not inserted, so the list stays "abc" and the total is 3.
        if (seen.insert(character).second) {
            Logging::LogWarning(fmt::format("Adding character {} to list", character));
            list += character;
        } else {
            Logging::LogWarning(fmt::format("character {} already exists", character));
        }
    }
    Logging::LogWarning(fmt::format("Total Unique Characters : {}", seen.size()));
    WriteToolFile("uniqueFontChartest.txt", list);
}

} // namespace plink
