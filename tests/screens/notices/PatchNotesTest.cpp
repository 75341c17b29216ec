/*
 * Checks which patch note the popup shows for the running version, and that it closes properly
 * when there is none. Open replaces the popup's notes with rows from the test and then calls Init,
 * which picks a row and shows it. Closings are counted through the callback given to Init, so a
 * test can tell that the game was allowed to go on.
 */
#include "foundation/text/TextTable.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "screens/notices/UI_Popup_PatchNotes.h"
#include "support/GameTest.h"

namespace plink {
namespace {

class PatchNotesTest : public GameTest {
protected:
    // Opens the popup on those rows, below a heading with its columns in an order of its own.
    void Open(const std::string& rows) {
        auto* popup = UI_Panel::Open<UI_Popup_PatchNotes>(PanelEnum::UI_Popup_PatchNotes);
        // The heading puts the version third and with spaces around it, so columns must be found
        // by trimmed name and not by position. The notes are replaced before Init because it reads
        // them.
        popup->m_AndroidPatchNotes =
            PatchNotesItemList::FromRows(TextTable::Parse("image,content_EN, version ,content_KR\n" + rows));
        // The callback refers to the fixture without owning it, which holds because the fixture
        // outlives the popup.
        popup->Init(Callback<>::Unowned([this] { ++m_Closings; }));
        Play("wait 0.3");
    }

    int m_Closings = 0;
};

TEST_F(PatchNotesTest, ShowsTheFirstRowOfTheVersionInThePlayersLanguage) {
    Play("skip-tutorial");
    const std::string version = Deployment::BuiltVersion();
    // The first row has another version and is passed over. The second matches once its spaces are
    // trimmed, and the third has the same version but comes too late.
    const std::string rows =
        "NULL,older,0.9\nUI/UIAssets/Logo,one\\ntwo, " + version + " ,하나\nNULL,second," + version;
    using enum LanguageEnum;
    // RU and JA have no column here and fall back to the English text, while KO reads content_KR.
    for (const auto& [language, shown] : {std::pair{EN, R"("one\ntwo")"}, {RU, "one"}, {JA, "one"}, {KO, "하나"}}) {
        PlayerPreferenceInterface::Instance()->SetLanguagePref(language);
        Open(rows);
        // Empties the earlier output, so that a match can come only from this round's dump.
        m_Printed.str({});
        Play("see Notes/Image\n dump\n back");
        EXPECT_THAT(m_Printed.str(), testing::HasSubstr(shown));
    }
    EXPECT_EQ(m_Closings, 4);
}

TEST_F(PatchNotesTest, AMissingPictureOrRowHoldsNothingUp) {
    Play("skip-tutorial");
    Open("UI/Nowhere,text," + Deployment::BuiltVersion());
    Play("see \"text\"\n see-no Notes/Image\n back");
    EXPECT_THAT(TakeErrors(), testing::Contains("Failed to load sprite: UI/Nowhere"));

    // An older value is stored first, so the last check proves that the run without a matching row
    // records the version too.
    PlayerPreferenceInterface::Instance()->SetViewedPatchNotes("0.9");
    // The added letter makes the version differ, since the match must be exact. The popup then
    // closes by itself and still runs its callback.
    Open("NULL,text," + Deployment::BuiltVersion() + "b");
    Play("expect panels \"\"");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[LoadPatchData] Unable to find correct patch notes!"));
    EXPECT_EQ(m_Closings, 2);
    EXPECT_EQ(PlayerPreferenceInterface::Instance()->GetViewedPatchNotes(), Deployment::BuiltVersion());
}

} // namespace
} // namespace plink
