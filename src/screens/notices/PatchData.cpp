/*
 * Turns the rows of the patch notes table into records and picks the text for the player's
 * language. FromRows reads the headings into a map from name to column index, and PopulateData
 * uses that map to find each cell, so columns may be moved or left out without a change here. The
 * table of content columns serves both reading and choosing: it ties a heading and a language to
 * the field that holds the text.
 */
#include "screens/notices/PatchData.h"

#include "foundation/text/Strings.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

#include <algorithm>

namespace plink {

namespace {

constexpr std::string_view kNullCell = "NULL";

// One entry per translated column. A new language needs a field in PatchData and an entry here;
// the reading loop and GetContent then pick it up.
struct ContentColumn {
    const char* heading;
    LanguageEnum language;
    std::string PatchData::*content;
};
constexpr ContentColumn kContentColumns[] = {
    {"content_EN", LanguageEnum::EN, &PatchData::content_EN},
    {"content_JA", LanguageEnum::JA, &PatchData::content_JA},
    {"content_ZH", LanguageEnum::ZH, &PatchData::content_ZH},
    {"content_ZHTW", LanguageEnum::ZHTW, &PatchData::content_ZHTW},
    {"content_KR", LanguageEnum::KO, &PatchData::content_KR},
    {"content_ID", LanguageEnum::ID, &PatchData::content_ID},
};

} // namespace

void PatchData::PopulateData(const std::vector<std::string>& columns, const std::map<std::string, int>& keys) {
    // A row may be shorter than the heading row: with a heading at index 5 and only four cells,
    // the result is empty instead of a read past the end.
    const auto cell = [&](const char* heading) {
        const auto key = keys.find(heading);
        return key != keys.end() && key->second < std::ssize(columns) ? Strings::Trim(columns[key->second]) : "";
    };
    device = cell("device");
    version = cell("version");
    // The marker is dropped at once for the picture, while a content cell keeps it until
    // GetContent tests for it.
    image = cell("image") == kNullCell ? "" : cell("image");
    for (const ContentColumn& column : kContentColumns)
        this->*column.content = ParseContent(cell(column.heading));
}

// The cell spells a line break as a backslash and an n, because a real one would end the table's
// row.
std::string PatchData::ParseContent(std::string_view cell) {
    return Strings::ReplaceAll(cell, "\\n", "\n");
}

// Falls back to English in three cases: the language has no column, its cell is empty, or it holds
// the null marker. The result refers to a field of this record, so it must not outlive it.
const std::string& PatchData::GetContent() const {
    const LanguageEnum language = PlayerPreferenceInterface::Instance()->GetLanguagePref();
    const ContentColumn* column = std::ranges::find(kContentColumns, language, &ContentColumn::language);
    if (column == std::end(kContentColumns))
        return content_EN;
    const std::string& content = this->*column->content;
    return content.empty() || content == kNullCell ? content_EN : content;
}

PatchNotesItemList PatchNotesItemList::FromRows(const std::vector<std::vector<std::string>>& rows) {
    PatchNotesItemList list;
    if (rows.empty())
        return list;
    std::map<std::string, int> keys;
    // Headings are trimmed like the cells. If one occurs twice, emplace keeps the first column and
    // ignores the later one.
    for (int index = 0; index < std::ssize(rows.front()); ++index)
        keys.emplace(Strings::Trim(rows.front()[index]), index);
    for (const auto& row : std::span(rows).subspan(1))
        list.m_ItemList.emplace_back().PopulateData(row, keys);
    return list;
}

} // namespace plink
