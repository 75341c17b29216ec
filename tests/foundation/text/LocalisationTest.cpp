/*
 * Tests how a text id becomes the text on the screen, from the choice of the language column to
 * the filling in of line breaks, arguments and icons. The language comes from the preferences, so
 * the fixture adds that component first.
 */
#include "foundation/text/Global_Localisation.h"

#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "support/PlatformTest.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LocalisationTest : public PlatformTest {
protected:
    PlayerPreferenceInterface& m_Preferences = NewObject().Add<PlayerPreferenceInterface>();
};

TEST_F(LocalisationTest, TakesTheColumnOfThePlayersLanguageOrElseTheId) {
    const char* const id = "POPUP_INSUFFICIENTGEMS_TITLE";
    const LocalizationTextData& row = Global_Localisation::GetRows()[Global_Localisation::GetIDFromTextString(id)];
    // Makes sure that a filled row was found before its columns serve as the expected texts.
    ASSERT_FALSE(row.ID.empty());
    const std::pair<LanguageEnum, std::string> cases[] = {
        {LanguageEnum::EN, row.EN}, {LanguageEnum::JA, row.JA}, {LanguageEnum::ID, row.ID}, {LanguageEnum::TH, id}};
    for (const auto& [language, text] : cases) {
        m_Preferences.SetLanguagePref(language);
        EXPECT_EQ(Global_Localisation::GetText(id), text);
    }
}

TEST_F(LocalisationTest, AMissingIdIsShownAndReported) {
    // This id gives an empty text on purpose and without a report, as the two lists below name
    // only the other id.
    EXPECT_EQ(Global_Localisation::GetText("UNLOCK_CONDITION_NONE"), "");
    // The space at the end is not trimmed, which makes the id an unknown one.
    EXPECT_EQ(Global_Localisation::GetText("SEASONAL_SUMMER "), "SEASONAL_SUMMER ");
    EXPECT_THAT(TakeWarnings(), ElementsAre("Missing Localization String ID: SEASONAL_SUMMER "));
    EXPECT_THAT(TakeErrors(), ElementsAre("[GetText] Missing textId: SEASONAL_SUMMER "));
}

// Icon tags are replaced in the text but not in its arguments: the {iconGems} passed for {0} stays
// as written.
TEST_F(LocalisationTest, FillsInLineBreaksPlaceholdersAndIcons) {
    EXPECT_THAT(Global_Localisation::GetText("CHOOSE_ACCOUNT_TOP_TEXT"),
                testing::AllOf(HasSubstr("\n"), Not(HasSubstr("\\"))));
    EXPECT_THAT(Global_Localisation::GetText("ACHIEVEMENT_BOOST_01_XTIMES_DESC", 25), HasSubstr(" 25 "));
    // No shipped text has an icon tag, but a missing id stands for its own text.
    EXPECT_EQ(Global_Localisation::GetText("{iconGems}{0}{iconWata}", "{iconGems}"), "<sprite=2>{iconGems}<sprite=10>");
    // The made-up id was reported as missing, so that report is taken away here.
    TakeErrors();
}

} // namespace
} // namespace plink
