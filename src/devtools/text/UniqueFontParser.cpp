#include "devtools/text/UniqueFontParser.h"

#include "devtools/text/ToolFiles.h"
#include "foundation/Logging.h"

#include <fmt/format.h>

#include <unordered_set>

namespace plink {
namespace {

// Cuts one code point, with all its bytes, off the front of the text.
std::string_view TakeCharacter(std::string_view& text) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t length = 1;
    while (length < text.size() && isContinuation(text[length]))
        ++length;
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    return character;
}

} // namespace

void UniqueFontParser::OnStart() {
    std::string list;
    std::unordered_set<std::string_view> seen;
    for (std::string_view rest = m_FileToConvert; !rest.empty();) {
        const std::string_view character = TakeCharacter(rest);
        if (character == "\t" || character == "\n" || character == "\r")
            continue;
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
