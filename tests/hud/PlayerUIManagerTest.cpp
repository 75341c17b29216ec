/*
 * Plays the HUD through scripts of text commands, such as tap, back and expect panels, and then
 * checks the HUD's fields, the journal or what the script itself expects. Calls made directly on
 * Hud() or GlobalEvents stand in for the game's own triggers, so a test can reach a state without
 * playing up to it. Most tests start from HudTest's ready island; the test of covered buttons
 * starts from GameTest, because it plays the tutorial from a new player on. The version comparison
 * needs no scene at all and is tested as a plain function.
 */
#include "hud/HudTest.h"

#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Inspection.h"
#include "hud/AppVersion.h"
#include "hud/widgets/UI_Button.h"
#include "player_data/preferences/PlayerPreference.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "presentation/tutorial/TutorialQuestEnum.h"

namespace plink {
namespace {

using PlayerUIManagerTest = HudTest;

// The HUD's controls that show and look as if they would take a press, but where a touch at their middle would reach
// something else.
std::vector<std::string> LookPressableButTakeNoTouch() {
    std::vector<std::string> controls;
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        const Control* control = widget.object->Get<Control>();
        // Disabled controls are passed over because they do not look pressable. A control is
        // reported when the listener found under its centre is another object, or none.
        if (control && control->IsRunning() && widget.object->IsWithin(PlayerUIManager::Instance()->Owner()) &&
            control->State() != SelectionState::Disabled && Pointer::ListenerAt(widget.rect.Center()) != widget.object)
            controls.push_back(widget.object->Path());
    }
    return controls;
}

// Fields compare as numbers, so 1.0.9 is older than 1.0.10 although it sorts after it as text. A
// missing field counts as zero: 1.2 is not older than 1.2.0, but it is older than 1.2.1. If either
// side cannot be read, as with an empty string, 2.x, beta or 2..0, the answer is false, so a
// mistyped setting forces no update.
TEST(AppVersionTest, ComparesNumberByNumberAndForcesNothingUnreadable) {
    const struct {
        const char *app, *target;
        bool older;
    } cases[] = {{"1.0.9", "1.1.0", true}, {"1.0.9", "1.0.10", true}, {"1.1.0", "1.0.10", false},
                 {"1.2", "1.2.0", false},  {"1.2", "1.2.1", true},    {"2.0.0", "1.99.99", false},
                 {"1.0.0", "", false},     {"1.0.0", "2.x", false},   {"beta", "2.0", false},
                 {"1.0.0", "2..0", false}};
    for (const auto& [app, target, older] : cases)
        EXPECT_EQ(IsOlderVersion(app, target), older) << app << " against " << target;
}

TEST_F(PlayerUIManagerTest, AForcedUpdateShowsOnceAndCannotBeDismissedButOnlyOnline) {
    m_Driver.Settings().web.storePage = "https://store.example/plink";
    Play("set required-version 99.0\n restart\n begin");
    // Sent after the popup is up, this event must not stack a second one: the script below expects
    // a single UI_Popup.
    GlobalEvents::SendVaziGeneratorsLoaded();
    Play("back\n tap OK 2\n expect panels UI_Popup");
    // Both presses of OK open a page and leave the popup standing, just as the back key does.
    EXPECT_THAT(m_Driver.World().opened, testing::SizeIs(2));

    // The required version is still 99.0 here, so being offline is what keeps the popup away.
    Play("online off\n restart\n begin\n see-no UI_Popup");
}

TEST_F(PlayerUIManagerTest, AfterAnUpdateThePatchNotesComeFirstAndThenEachCalendar) {
    // A viewed version older than the running one makes the patch notes due. Each back then closes
    // one panel and brings the next, and the last restart shows none of them again.
    PlayerPreferenceInterface::Instance()->SetViewedPatchNotes("0.1");
    Play("set season SUMMER\n restart 86400\n begin\n expect panels UI_Popup_PatchNotes\n"
         "back\n expect panels UI_SeasonalCalendarRewards\n"
         "back\n wait 2.5\n expect panels UI_CalendarRewards\n"
         "back\n restart\n begin\n expect panels \"\"");
}

TEST_F(PlayerUIManagerTest, TheBackKeyClosesATooltipBeforeTheMenuAndLastAsksToQuit) {
    GlobalEvents::OnHideTooltip.Add(m_Journal.Note("hide tooltip"));
    Play("tap MenuArrow");
    // The flag is set by hand and no tooltip is really opened, so the journal's note is the proof
    // that the back key asked for it to be hidden. The menu must survive that first press.
    Hud().m_TooltipOpen = true;
    Play("back");
    EXPECT_THAT(m_Journal.Take(), testing::Contains("hide tooltip"));
    EXPECT_TRUE(Menu().m_IsPanelOpen);

    // With the flag cleared, the first back closes the menu and the second brings up the question,
    // which alone does not quit.
    Hud().m_TooltipOpen = false;
    Play("back\n back\n see \"EXIT GAME\"");
    EXPECT_FALSE(Engine::Get().IsQuitRequested());
    Play("tap Confirm");
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

TEST_F(PlayerUIManagerTest, OnEveryShapeOfScreenTheIslandIsTappableAndTheBarsAreNot) {
    // Takes fractions of the screen instead of pixels, so the same points serve every size below.
    const auto tappable = [](float x, float y) { return Hud().IsPositionTappable(Screen::Size() * Vec2(x, y)); };
    // Height over width picks the mode: 1080/540 is 2.0, 720/540 is 1.33 and 810/540 is 1.5.
    const std::pair<std::string, ClosestAspectRatio> shapes[] = {{"540x1080", ClosestAspectRatio::TALL},
                                                                 {"540x720", ClosestAspectRatio::TABLET},
                                                                 {"540x810", ClosestAspectRatio::REGULAR}};
    for (const auto& [size, mode] : shapes) {
        SCOPED_TRACE(size);
        Play("size " + size + "\n wait 0.1");
        EXPECT_EQ(Hud().m_AspectMode, mode);
        EXPECT_TRUE(tappable(0.5f, 0.6f) && tappable(0.5f, 0.2f));
        EXPECT_FALSE(tappable(0.5f, 0.99f) || tappable(0.5f, 0.01f));
        EXPECT_FALSE(Hud().IsPositionTappable(Hud().m_AKGText->ScreenRect().Center()));
        // The open menu covers the point at 0.2 of the height but leaves the one at 0.6 to the
        // island.
        Play("tap MenuArrow");
        EXPECT_TRUE(tappable(0.5f, 0.6f));
        EXPECT_FALSE(tappable(0.5f, 0.2f));
        // Closes the menu again, since the next shape expects 0.2 to be tappable at first.
        Play("tap MenuArrow");
    }
}

// From a new player on, through the tutorial.
using CoveredHudTest = GameTest;

TEST_F(CoveredHudTest, UnderAPopupADialogueOrAPanelNoButtonOfTheHudLooksPressable) {
    // The cases run one after another in the same game. The first has to come first, as it plays
    // the opening of the tutorial that the later ones skip.
    const struct {
        const char *cover, *open, *close;
    } cases[] = {
        {"the tutorial's new quest",
         "begin\n tap-at 0.5 0.5 3\n wait-for Dialogue\n tap-while Dialogue\n wait 1\n follow-pointer 20\n"
         "wait-for \"QUEST COMPLETE!\"\n tap Confirm\n tap-while Dialogue\n see \"NEW QUEST!\"",
         "tap Confirm"},
        {"a raid's dialogue", "skip-tutorial\n raids now\n see Dialogue", "tap-while Dialogue"},
        {"the calendar that opens by itself",
         "skip-tutorial\n restart 86400\n begin\n expect panels UI_CalendarRewards", "back"},
        {"the settings over the open menu", "skip-tutorial\n tap MenuArrow\n tap Settings", "back"},
    };
    for (const auto& [cover, open, close] : cases) {
        SCOPED_TRACE(cover);
        Play(std::string(open) + "\n wait 0.5");
        EXPECT_THAT(LookPressableButTakeNoTouch(), testing::IsEmpty());
        // An empty list alone would also result if no button were visible. The state of the
        // settings button shows that the cover disabled it, and the check after closing that it
        // came back.
        EXPECT_EQ(PlayerUIManager::Instance()->m_SettingsButton->State(), SelectionState::Disabled);
        Play(std::string(close) + "\n wait 0.5");
        EXPECT_THAT(LookPressableButTakeNoTouch(), testing::IsEmpty());
        EXPECT_EQ(PlayerUIManager::Instance()->m_SettingsButton->State(), SelectionState::Normal);
    }
}

TEST_F(PlayerUIManagerTest, HotButtonsKeepTheirOrderAndCloseRanks) {
    Play("set season SUMMER\n restart\n begin");
    // Empties the column first, so that the buttons which the season and the restart brought do
    // not count.
    Hud().RemoveSeasonalShopHotButton();
    Hud().RemoveDailyHotButton();
    Hud().RemoveAdHotButton();
    // Dividing by the interval turns a height into a slot number: 0 is the first place, 1 the
    // next.
    const auto place = [](const Handle<SceneObject>& button) {
        return button->LocalPosition().y / Hud().m_ButtonYInterval;
    };

    // Added as ads, daily, shop, they must stand as shop 0, daily 1, ads 2, so the place depends
    // on the kind of button and not on the order of calls. The second daily call must add nothing,
    // which the count of 3 checks.
    Hud().AddAdHotButton();
    Hud().AddDailyHotButton();
    Hud().AddSeasonalShopHotButton();
    Hud().AddDailyHotButton();
    RunFrames();
    EXPECT_EQ(Hud().m_HotButtonPanel->Owner().ChildCount(), 3);
    EXPECT_EQ(place(Hud().m_SeasonalShopButton), 0.0f);
    EXPECT_EQ(place(Hud().m_DailyButton), 1.0f);
    EXPECT_EQ(place(Hud().m_WatchAdsButton), 2.0f);
    // No frame runs before the check, so the removal itself has to move the ads button from slot 2
    // to 1.
    Hud().RemoveDailyHotButton();
    EXPECT_EQ(place(Hud().m_WatchAdsButton), 1.0f);
}

TEST_F(PlayerUIManagerTest, TheTutorialOpensTheButtonsOneByOne) {
    // For each phase from the first on: the arrow, the four tabs, a shop, and one of the other buttons.
    const char* const allowed[] = {"-------", "A------", "AH-----", "AH-----", "AH-----", "AHF----", "AHF----",
                                   "AHFB---", "AHFB---", "AHFB---", "AHFBT--", "AHFBT--", "AHFBTSO"};
    // The order here must match the columns of the strings above.
    const std::array buttons = {Hud().m_ArrowUp,   Hud().m_CatHQ,   Hud().m_CatFacilities, Hud().m_CatBuildings,
                                Hud().m_CatTroops, Hud().m_CatShop, Hud().m_MailButton};
    // Phases count from 1 and the array from 0: phase 6 reads allowed[5], "AHF----", which opens
    // the arrow and the first two tabs and keeps the other four buttons shut.
    for (int phase = 1; phase <= std::ssize(allowed); ++phase) {
        Hud().CheckTutorialButtonDisplay(TutorialQuestEnum(phase));
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i]->IsInteractable(), allowed[phase - 1][i] != '-') << phase << " " << i;
        EXPECT_TRUE(Hud().m_SettingsButton->IsInteractable());
    }
}

TEST_F(PlayerUIManagerTest, TheTutorialLeavesOnlyTheProgressBarAndRestoresWhatWasThere) {
    // One canvas is off before the tutorial hides the rest. A restore that simply switched
    // everything on would fail the last check.
    Hud().TurnOffBoostCanvas();
    Hud().HideAllCanvasesForTutorial();
    Play("tap-at 0.5 0.5\n wait 0.5\n see HQProgressBar\n see-no MenuArrow\n see-no Settings\n see-no Rudar");
    Hud().RestoreAllCanvasesForTutorial();
    Play("see-no HQProgressBar\n see MenuArrow\n see Settings\n see Rudar");
    EXPECT_FALSE(Hud().m_EditModeButtonsCanvas->IsActiveSelf());
}

TEST_F(PlayerUIManagerTest, MarksWaitForTheTutorialAndOnlyTheInventorysOutlastsARestart) {
    // The achievements mark is raised through the quest event, the other two by direct calls.
    const auto markAll = [] {
        Hud().UpdateInventoryNotificationIcon(true);
        Hud().UpdateMailNotificationIcon(true);
        GlobalEvents::SendQuestComplete();
    };
    // The limit lies between 5 and 6: the same requests show nothing at 5 and all three marks at
    // 6.
    PlayerPreference::SetTutorialStarted(5);
    markAll();
    Play("see-no TopBar/Mark");
    PlayerPreference::SetTutorialStarted(6);
    markAll();
    Play("see Inventory/Mark\n see Mail/Mark\n see Achievements/Mark");
    // Closing the achievements clears their mark, so the restart afterwards tells only about the
    // other two.
    Hud().HandleAchievementClosed();
    Play("see-no Achievements/Mark\n restart\n begin\n see Inventory/Mark\n see-no Mail/Mark");
}

} // namespace
} // namespace plink
