/*
 * Finds texts by id in a table that is built from the sheet at the first use. GetText goes from
 * the id through an index to a row, and the row picks the cell for the player's language;
 * EnglishOf goes the other way and searches the rows for a shown text. The table does not change
 * once it is read, so references to its texts stay valid.
 */
#include "foundation/text/Global_Localisation.h"

#include "engine/assets/Resources.h"
#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "foundation/text/TextSheet.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

#include <fmt/format.h>

#include <set>
#include <unordered_map>

namespace plink {
namespace {

constexpr std::string_view kEmptyTextId = "UNLOCK_CONDITION_NONE";

// A tag's place is the number of its picture in the text renderer's icon sheet.
constexpr std::array<std::string_view, 11> kIconTags{"{iconKogg}",     "{iconCoins}", "{iconGems}",   "{iconTikoian}",
                                                     "{iconVarnping}", "{iconShado}", "{iconTrophy}", "{iconWinta}",
                                                     "{iconFlam}",     "{iconRok}",   "{iconWata}"};

// Together with equal_to<>, is_transparent lets the map be searched by a string_view without
// making a string for each lookup.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct Table {
    std::vector<LocalizationTextData> rows;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> rowById;
};

Table ReadTable() {
    Table table;
    for (TextSheet::Line& line : TextSheet::ReadUsedLines(Resources::Require(TextSheet::kResourceName))) {
        // The id is entered before its row is added, so rows.size() is the index that the row is
        // about to get. A repeated id fails to enter and its line is skipped: the first one
        // stands.
        if (line.id.empty() || !table.rowById.emplace(line.id, static_cast<int>(table.rows.size())).second) {
            Resources::ReportMalformed(TextSheet::kResourceName, line.number + 1, "empty or repeated id " + line.id);
            continue;
        }
        // The cells fill the fields of LocalizationTextData by position, so the two orders must
        // agree. A backslash followed by "n" in a cell becomes a line break.
        const auto toRow = [](const auto&... cells) {
            return LocalizationTextData{Strings::ReplaceAll(cells, "\\n", "\n")...};
        };
        table.rows.push_back(std::apply(toRow, line.cells));
    }
    return table;
}

const Table& GetTable() {
    static const Table kTable = ReadTable();
    return kTable;
}

// Keeps the ids that stand in for missing texts, so that GetText can hand out references.
struct MissingIds {
    std::set<std::string> ids;
};

// Asked anew at each lookup, so a change of language shows in the next text fetched.
LanguageEnum PlayerLanguage() {
    return PlayerPreferenceInterface::HasInstance() ? PlayerPreferenceInterface::Instance()->GetLanguagePref()
                                                    : LanguageEnum::EN;
}

} // namespace

const std::string& Global_Localisation::GetText(std::string_view textId) {
    static const std::string kNoText;
    // This id stands for no text on purpose, so it is answered before the lookup could log it as
    // missing.
    if (textId == kEmptyTextId)
        return kNoText;
    const int row = GetIDFromTextString(textId);
    if (row >= 0)
        return GetTable().rows[row].TextIn(PlayerLanguage());
    Log::Error(fmt::format("[GetText] Missing textId: {}", textId));
    // Adding to a set does not move its elements, so references handed out earlier stay good. An
    // id that is missing again gives the same element.
    return *Local<MissingIds>().ids.emplace(textId).first;
}

int Global_Localisation::GetIDFromTextString(std::string_view textID) {
    const auto found = GetTable().rowById.find(textID);
    if (found != GetTable().rowById.end())
        return found->second;
    Log::Warning(fmt::format("Missing Localization String ID: {}", textID));
    return -1;
}

bool Global_Localisation::HasText(std::string_view textId) {
    return GetTable().rowById.contains(textId);
}

std::span<const LocalizationTextData> Global_Localisation::GetRows() {
    return GetTable().rows;
}

std::string_view Global_Localisation::EnglishOf(std::string_view shown) {
    const LanguageEnum language = PlayerLanguage();
    if (language == LanguageEnum::EN || shown.empty())
        return shown;
    // Goes through the rows in order, so where two share the same shown text, the first one's
    // English is returned.
    for (const LocalizationTextData& row : GetTable().rows) {
        if (row.TextIn(language) == shown)
            return row.TextIn(LanguageEnum::EN);
    }
    return shown;
}

std::string Global_Localisation::ReplaceIconTags(std::string text) {
    for (std::size_t icon = 0; icon < kIconTags.size(); ++icon) {
        // "{iconGems}" has place 2 and becomes "<sprite=2>". The check saves a copy of the text
        // for each tag that is not in it.
        if (Strings::Contains(text, kIconTags[icon]))
            text = Strings::ReplaceAll(text, kIconTags[icon], fmt::format("<sprite={}>", icon));
    }
    return text;
}

} // namespace plink
