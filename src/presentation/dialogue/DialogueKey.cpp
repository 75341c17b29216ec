/*
 * Turns a tab-separated text into a dialogue's lines. Load reads the resource for a key and hands
 * it to Parse, which converts row by row through ParseLine. Failure at any stage is logged and
 * gives an empty optional, so a caller gets a whole dialogue or none.
 */
#include "presentation/dialogue/DialogueKey.h"

#include "engine/assets/Resources.h"
#include "foundation/Logging.h"
#include "foundation/text/TextTable.h"
#include "foundation/utilities/EnumNames.h"

namespace plink {

namespace {

// The order is that of the columns, and the last entry doubles as the exact number of cells a row
// needs.
enum Cell { kLine, kSpeaker, kSide, kLeftPortrait, kRightPortrait, kCellCount };

std::optional<DialogueKey::Line> ParseLine(const TextTable::Row& row) {
    using enum DialogueKey::Side;
    if (row.size() != kCellCount)
        return std::nullopt;
    const auto side = Strings::ParseInt(row[kSide]);
    const auto left = ParseEnum<DialogueCharacter>(row[kLeftPortrait]);
    const auto right = ParseEnum<DialogueCharacter>(row[kRightPortrait]);
    if (!side || !left || !right)
        return std::nullopt;
    // -1 gives None and 0 gives Left; every other integer, such as 1 or 2, gives Right.
    return DialogueKey::Line{row[kLine], row[kSpeaker], *side == -1 ? None : *side == 0 ? Left : Right, *left, *right};
}

} // namespace

std::optional<DialogueKey> DialogueKey::Load(const std::string& key) {
    if (const auto text = Resources::Read("dialogue/" + key + ".tsv"))
        return Parse(key, *text);
    Logging::LogError("UI_DialogueScript: Tutorial Key Asset not found: " + key);
    return std::nullopt;
}

std::optional<DialogueKey> DialogueKey::Parse(const std::string& key, std::string_view text) {
    DialogueKey dialogue{key, {}};
    for (const TextTable::Row& row : TextTable::Parse(text, '\t')) {
        // Skipped before ParseLine, which would reject a comment for its cell count and so lose
        // the dialogue.
        if (row.front().starts_with('#'))
            continue;
        const auto line = ParseLine(row);
        if (!line) {
            Logging::LogError("UI_DialogueScript: the line " + row.front() + " of " + key + " is malformed");
            return std::nullopt;
        }
        dialogue.m_Lines.push_back(*line);
    }
    return dialogue;
}

} // namespace plink
