/*
 * Holds the shipped text sheet against the fonts, the tables, the dialogues and the source code.
 * The fixture gathers the ids of the sheet, and the tests look for double rows, missing
 * translations, characters without a glyph and ids without a text. Used ids are found as quoted
 * words in the code, as cells of tables and dialogues, and by putting together the prefixes and
 * names that the game joins. The scans count the words they check, so that one which finds nothing
 * fails.
 */
#include "economy/shops/CurrentSeason.h"
#include "engine/assets/Resources.h"
#include "engine/core/Utf8.h"
#include "engine/ui/text/Font.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/text/TextSheet.h"
#include "foundation/text/TextTable.h"
#include "foundation/utilities/EnumNames.h"
#include "support/EngineTest.h"
#include "support/SourceFolder.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace plink {
namespace {

using Row = LocalizationTextData;

// Pairs each language with its member of the row, so one loop can check them all. A column that is
// missing here is not checked.
const std::map<std::string, std::string Row::*> kWrittenColumns = {
    {"EN", &Row::EN}, {"JA", &Row::JA}, {"ZH", &Row::ZH}, {"ZHTW", &Row::ZHTW}, {"KO", &Row::KO}, {"ID", &Row::ID}};

// Gives a set, so a translation may reorder or repeat placeholders: "{1} of {0}, {0}" and "{0}
// {1}" compare as equal.
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        found.emplace(text.substr(open, text.find('}', open) - open + 1));
    return found;
}

// Guards what the sheet holds, and that nothing asks it for a text that it lacks.
class ShippedTextsTest : public EngineTest {
protected:
    ShippedTextsTest() {
        for (const Row& row : Global_Localisation::GetRows())
            m_Ids.insert(row.Default);
    }

    // Ids that begin with the stem stand together in the sorted set, starting at the first id not
    // below it, so one look is enough. Among A_A, A_B_NAME and B, the stem A_B leads to A_B_NAME.
    bool BeginsSomeId(const std::string& stem) const {
        const auto next = m_Ids.lower_bound(stem);
        return next != m_Ids.end() && next->starts_with(stem);
    }

    // Preference keys, achievements and pictures are also named in capitals, so a word counts only when it is shaped as
    // nothing but a text or an item is. Its user may still add an ending, such as "_NAME".
    void ExpectKnownIfTextId(const std::string& word, const std::string& place) {
        // The first branch knows a text by its beginning, the second by its ending. MENU_X fits
        // the first and X_TITLE the second, while TROOP_A fits neither and is passed over.
        static const std::regex kTextOrItem(
            "(MENU|POPUP|FEEDBACK|SHOP|PLK_TUTORIAL|PLK_FAC|(PLK_)?(TROOP|BUILD)_(TIKO|VARN|KOGG|ALL|20\\w\\w+))_\\w+"
            "|[A-Z]\\w*_(NAME|DESC|TITLE|TEXT|MSG|DIALOGUE_\\w+)");
        // The comparison in upper case is needed because \w in the pattern would also let small
        // letters through.
        if (!Strings::Contains(word, "_") || Strings::ToUpper(word) != word || !regex_match(word, kTextOrItem))
            return;
        ++m_WordsChecked;
        EXPECT_TRUE(BeginsSomeId(word)) << place << " uses " << word << ", which has no text";
    }

    std::set<std::string> m_Ids;
    int m_WordsChecked = 0;
};

TEST_F(ShippedTextsTest, NoIdHasTwoRows) {
    std::set<std::string> seen;
    // Insert reports false for an id that is already in the set, which is how a second row shows.
    for (const TextSheet::Line& line : TextSheet::ReadUsedLines(Resources::Require(TextSheet::kResourceName)))
        EXPECT_TRUE(seen.insert(line.id).second) << line.id;
    EXPECT_FALSE(seen.empty());
}

TEST_F(ShippedTextsTest, EveryRowIsTranslatedWithThePlaceholdersOfItsEnglish) {
    for (const Row& row : Global_Localisation::GetRows()) {
        for (const auto& [language, column] : kWrittenColumns) {
            // Trimmed first, so that a cell of mere spaces counts as missing too.
            EXPECT_NE(Strings::Trim(row.*column), "") << row.Default << " in " << language;
            EXPECT_EQ(Placeholders(row.*column), Placeholders(row.EN)) << row.Default << " in " << language;
        }
    }
}

TEST_F(ShippedTextsTest, TheFontsHaveEveryCharacter) {
    for (const std::string_view file : {TextSheet::kResourceName, std::string_view("text/patch_notes.tsv")}) {
        // Decoded to whole characters, since one character may take several bytes in UTF-8. The
        // set then asks the font once for each; control characters such as tabs and line ends need
        // no glyph.
        const std::u32string text = Utf8::Decode(Resources::Require(file));
        for (const char32_t character : std::set(text.begin(), text.end()))
            EXPECT_TRUE(character < U' ' || Font::HasCharacter(character))
                << file << ": " << Utf8::Encode(std::u32string(1, character));
    }
}

TEST_F(ShippedTextsTest, EveryIdInTheCodeHasAText) {
    // The game asks by GetText, and the screens by Localised, which passes its id on.
    const std::regex wholeId(R"re((?:GetText|Localised)\("(\w+)"[,)])re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder())) {
        if (!entry.is_regular_file())
            continue;
        const std::string place = entry.path().filename();
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // Cutting at the quotes puts the quoted words at the odd places: f("A", "B") gives A
            // at 1 and B at 3.
            const std::vector<std::string> pieces = Strings::Split(line, "\"");
            for (std::size_t quoted = 1; quoted < pieces.size(); quoted += 2)
                ExpectKnownIfTextId(pieces[quoted], place);
            if (!Strings::Contains(line, "GetText(\"") && !Strings::Contains(line, "Localised(\""))
                continue;
            // The pattern wants a comma or a bracket after the closing quote. An id that is
            // continued with a plus sign is thus not taken for a whole one.
            for (std::sregex_iterator call(line.begin(), line.end(), wholeId), end; call != end; ++call)
                EXPECT_TRUE(m_Ids.contains(call->str(1)) || call->str(1) == "UNLOCK_CONDITION_NONE")
                    << place << " asks for " << call->str(1);
        }
    }
    EXPECT_GT(m_WordsChecked, 0);
}

TEST_F(ShippedTextsTest, EveryIdInTheTablesAndDialoguesHasAText) {
    for (const char* folder : {"tables/", "dialogue/"}) {
        // Counted anew for each folder, so that words found in one cannot hide that the other gave
        // none.
        m_WordsChecked = 0;
        for (const std::string& file : Resources::List(folder))
            for (const std::string& cell : Strings::Split(Resources::Require(file), ",\t\r\n"))
                ExpectKnownIfTextId(cell, file);
        EXPECT_GT(m_WordsChecked, 0) << folder;
    }
}

TEST_F(ShippedTextsTest, EveryIdThatIsPutTogetherHasAText) {
    // Leaves out the value 0. NameOf writes a value without a name as its number, so a gap in the
    // enum would show up here as a missing id.
    for (int number = 1; number < int(CurrentSeason::COUNT); ++number)
        for (const std::string prefix : {"SEASONAL_", "SEASONALCURRENCY_"})
            EXPECT_TRUE(m_Ids.contains(prefix + NameOf(CurrentSeason(number)))) << prefix << number;

    constexpr int kCategoryColumn = 2;
    // The test for # comes first and spares such lines the call of at, which throws on a row with
    // too few cells. A category BOOST would be looked up as ACHIEVEMENT_BOOST_.
    for (const TextTable::Row& stage : TextTable::Load("tables/achievements.csv"))
        EXPECT_TRUE(stage[0].starts_with('#') || BeginsSomeId("ACHIEVEMENT_" + stage.at(kCategoryColumn) + "_"))
            << stage[0];
}

} // namespace
} // namespace plink
