/*
 * Plays the tutorial as an obedient player would, touching what an open dialogue, the pointer or a
 * popup's button shows, and checks that it still reaches its end after restarts, stray touches or
 * lack of Rudar. NextStep picks the touch, and PlayToStage repeats it until the stored stage is
 * high enough, letting a test's callback watch a step or act in its place. Tests that need a
 * certain spot get there with PlayIntoQuest and then send events or scripted commands themselves.
 * The last three tests skip the tutorial and look at the pointer and the tile arrows alone.
 */
#include "app/driver/Shown.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/top_bar/UI_TopBar.h"
#include "hud/widgets/UI_Button.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/item_list/ItemList.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreference.h"
#include "presentation/dialogue/OpenDialogue.h"
#include "presentation/dialogue/UI_DialogueScript.h"
#include "presentation/tutorial/TutorialManager.h"
#include "presentation/tutorial/TutorialUnlocks.h"
#include "presentation/tutorial/UI_ArrowOnTiles.h"
#include "support/GameTest.h"
#include "support/SentAnalytics.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/tiles/Global_TilePoolManager.h"
#include "world/tiles/TileDataRuntime.h"
#include "world/tiles/Tile_InteractionScript.h"

#include <set>

namespace plink {
namespace {

using enum TutorialQuestEnum;
using testing::HasSubstr;

class TutorialTest : public GameTest {
protected:
    // Bounds the loop in PlayToStage, so that a pointer leading round in circles fails the test
    // instead of hanging it.
    static constexpr int kMostSteps = 5000;
    static constexpr double kLongestWaitSeconds = 6.0;

    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }

    // The path of the widget under the pointer, "island" if there is none, or nothing without a pointer.
    static std::string PointedAt() {
        // The empty path and "island" must stay apart: NextStep takes an empty one as having
        // nothing to follow, while "island" is a target like a widget.
        const std::optional<Vec2> point = Shown::FindPointer();
        if (!point)
            return {};
        const SceneObject* widget = Pointer::WidgetAt(*point);
        return widget ? widget->Path() : "island";
    }

    // The name of what is touched, which callbacks compare and remember, and the driver command
    // that touches it.
    struct Step {
        std::string what;
        std::string command;
    };

    // What a player who only does as they are shown would touch now.
    static std::optional<Step> NextStep() {
        // The order matters: an open dialogue comes before the pointer, and a popup's button
        // counts only when there is neither. Callbacks rely on the name "dialogue".
        if (UI_DialogueScript::IsAnyOpen())
            return Step{"dialogue", "tap-while Dialogue"};
        if (const std::string target = PointedAt(); !target.empty())
            return Step{target, "follow-pointer 1"};
        // The step takes the name of the last panel listed, not of the button, so that the same
        // button on two different panels counts as two steps.
        for (const std::string button : {"Close", "OK", "Confirm"})
            if (Shown::FindTouchPoint({button}))
                return Step{UI_Panel::Instance()->PanelNames().back(), "tap " + button};
        return std::nullopt;
    }

    // Plays on until the tutorial is at that stage. Before each step, `interrupt` may do something else instead.
    void PlayToStage(int stage, const std::function<bool(const Step&)>& interrupt = {}) {
        // A stage beyond the wanted one counts too, so a call for a stage already passed returns
        // without touching anything.
        const auto reached = [stage] { return PlayerPreference::GetTutorialStarted() >= stage; };
        for (int steps = 0; !reached(); ++steps) {
            // A failed assertion leaves PlayToStage only, and the calling test runs on unless it
            // checks for that itself.
            ASSERT_LT(steps, kMostSteps) << "going round in circles at " << PointedAt();
            ASSERT_TRUE(RunUntil([&] { return reached() || NextStep(); }, kLongestWaitSeconds))
                << "nothing shows the way in state " << int(Tutorial().m_CurrentState);
            // What was found may have gone after this pause, so NextStep is asked again below. If
            // it then finds nothing, the round passes without a touch but still counts towards
            // kMostSteps.
            RunSeconds(0.25);
            // The callback runs only for a step that is about to be played. When it returns true
            // the step is dropped and the next round looks afresh, so a callback that returned
            // true for ever would run into kMostSteps.
            if (const auto step = NextStep(); step && !reached() && !(interrupt && interrupt(*step)))
                Play(step->command);
        }
    }

    // Just after the quest's opening popup.
    void PlayIntoQuest(int quest) {
        Play("begin");
        PlayToStage(quest);
        // The stage can be reached before its popup shows, hence the wait. The popup is confirmed,
        // the dialogue after it tapped through, and then a second Confirm is pressed.
        Play("wait-for UI_QuestPopup\n wait 0.3\n tap Confirm\n tap-while Dialogue\n tap Confirm");
    }

    // Sends the change event as well, so that whatever listens for a new amount reacts at once.
    static void SetRudar(const PlinkNumber& amount) {
        Account().SetRudar(amount);
        GlobalEvents::SendRudarChanged();
    }
};

TEST_F(TutorialTest, ARestartAtEveryStepStillFinishesAndPaysEachRewardOnce) {
    Play("begin");
    std::set<std::pair<TutorialQuestEnum, std::string>> interrupted;
    PlayToStage(kTutorialQuestCount, [&](const Step& step) {
        // A pair of state and step is new once. The restart takes the step's place the first time,
        // and when the same step comes round again it is played, which is what lets the tutorial
        // move on.
        const bool isNew = interrupted.emplace(Tutorial().m_CurrentState, step.what).second;
        if (isNew)
            Play("restart\n begin");
        return isNew;
    });
    // Guards the test itself: with few interruptions the checks below would prove little.
    EXPECT_GT(interrupted.size(), 35u);

    // One more restart, so that the rewards are read from what was stored and not from the running
    // game. A reward paid twice would show in these counts.
    Play("restart\n begin\n expect hq_level 25\n expect facility_levels 10\n expect buildings 1\n expect troops 1");
    Play("expect gems 40\n see-no Dialogue");
    EXPECT_EQ(Account().m_UserData.m_TutorialState, kTutorialQuestCount);
    // An exact count over everything sent: a stage reported again after one of the restarts would
    // make it too high.
    EXPECT_THAT(SentAnalytics(Folder() / "data"),
                testing::Contains(HasSubstr("tutorial_stage_")).Times(kTutorialQuestCount));
}

TEST_F(TutorialTest, APlayerWithEmptyPocketsIsSentToTheIslandAndBack) {
    Play("begin");
    std::set<TutorialQuestEnum> robbed, sentToTap;
    PlayToStage(kTutorialQuestCount, [&](const Step& step) {
        if (step.what == "island")
            sentToTap.insert(Tutorial().m_CurrentState);
        // Empties the pocket once in each state that has a dialogue, while that dialogue is open.
        // This goes past the fixture's SetRudar, so the test sends no change event, and returning
        // false lets the dialogue be played as usual.
        if (step.what == "dialogue" && robbed.insert(Tutorial().m_CurrentState).second)
            Account().SetRudar(PlinkNumber());
        return false;
    });
    // A set of states, so being sent to the island twice in one state counts once. There must be
    // as many such states as quests.
    EXPECT_EQ(std::ssize(sentToTap), kTutorialQuestCount);
}

// Whatever a restless player has done, the pointer picks them up again.
TEST_F(TutorialTest, StrayTouchesNeverLoseThePlayer) {
    Play("begin");
    PlayToStage(1);
    constexpr std::array kStrayTouches{"MenuArrow",      "TabHQ", "TabFacilities", "Help",
                                       "UI_QuestButton", "Back",  "Cancel"};
    // Each target is tried once for a given state and step. Without this memory the same stray
    // touch would be repeated for ever and the tutorial would never advance.
    std::set<std::tuple<TutorialQuestEnum, std::string, std::string>> tried;
    PlayToStage(kTutorialQuestCount, [&](const Step& step) {
        for (const std::string target : kStrayTouches) {
            // Whether the target can be touched is asked first, so one that is out of reach now is
            // not noted as tried and gets its turn later.
            if (Shown::FindTouchPoint({target}) && tried.emplace(Tutorial().m_CurrentState, step.what, target).second) {
                Play("tap " + target);
                // One tap may change the whole screen, so the remaining targets wait until the
                // next step has been worked out.
                return true;
            }
        }
        return false;
    });
    EXPECT_GT(tried.size(), 50u);
}

TEST_F(TutorialTest, ThePointerTakesOverFromAMonkey) {
    Play("begin");
    for (int stage = 1; stage <= kTutorialQuestCount; ++stage) {
        // Each stage has a run of its own, "monkey 31 600" for stage 1 and "monkey 32 600" for
        // stage 2. If the monkey has already got past the stage, PlayToStage returns at once.
        Play("monkey " + std::to_string(30 + stage) + " 600\n back\n begin");
        ASSERT_NO_FATAL_FAILURE(PlayToStage(stage));
    }
}

TEST_F(TutorialTest, ThePointerStaysInTheHelpPagesWhileRudarComeIn) {
    PlayIntoQuest(4);
    Play("follow-pointer 2");
    SetRudar(PlinkNumber());
    // Three taps on Pages, for page 1 to 3, bring the pointer to Close. Tapping Pages once more
    // must take it back there.
    for (int page = 1; page < 4; ++page) {
        EXPECT_THAT(PointedAt(), HasSubstr("Pages"));
        Play("follow-pointer 1");
    }
    EXPECT_THAT(PointedAt(), HasSubstr("Close"));
    Play("tap Pages");
    EXPECT_THAT(PointedAt(), HasSubstr("Pages"));
}

TEST_F(TutorialTest, AListThatHasScrolledTheButtonAwayComesBack) {
    PlayIntoQuest(3);
    // The pointer has to be gone two seconds after the fling and, with no further touch, back on
    // the same Buy button three seconds later.
    Play("follow-pointer 4\n fling 0.4 0.85 0.4 0.65\n wait 2\n see-no ClickHere\n wait 3");
    EXPECT_THAT(PointedAt(), HasSubstr("PLK_FAC_CAVE_Bar/Buy"));
}

TEST_F(TutorialTest, TheRedHutLeadsToTheRedTroop) {
    PlayIntoQuest(4);
    Play("follow-pointer 6\n wait 2");
    // The slash ends the name, so this matches the plain hut and not the one ending in _RED that
    // is bought next against the pointer's advice.
    EXPECT_THAT(PointedAt(), HasSubstr("01_1STAR/"));
    Play("tap BUILD_TIKO_BARRACKS_ALL_01_1STAR_RED/Buy");
    // The callback only watches. After the red hut no step may lead to the plain troop, and here
    // too the slash keeps longer names from matching.
    PlayToStage(kTutorialQuestCount, [](const Step& step) {
        EXPECT_THAT(step.what, testing::Not(HasSubstr("TROOP_TIKO_01_1STAR/")));
        return false;
    });
    EXPECT_THAT(TutorialUnlocks::AtTheEnd(Account().m_UserData), testing::SizeIs(7));
    // Owning the plain hut besides the red one raises the count from 7 to 11, while a fresh
    // UserData gives 3, so the result depends on what the player has.
    BuildingDataManager::Instance()->GetRewardBuilding("BUILD_TIKO_BARRACKS_ALL_01_1STAR", 1, false);
    EXPECT_THAT(TutorialUnlocks::AtTheEnd(Account().m_UserData), testing::SizeIs(11));
    EXPECT_THAT(TutorialUnlocks::AtTheEnd(UserData()), testing::SizeIs(3));
}

TEST_F(TutorialTest, TheTroopsQuestionIsAnsweredWhereThePointerShowsAndANoLeadsBack) {
    PlayIntoQuest(5);
    // Plenty of Rudar, so that the purchase gets as far as its question.
    SetRudar(PlinkNumber(1000000000));
    Play("follow-pointer 4\n wait 1");
    ASSERT_THAT(PointedAt(), HasSubstr("TROOP_TIKO_01_1STAR/"));
    Play("follow-pointer 1\n see \"CONFIRM PURCHASE\"");
    EXPECT_THAT(PointedAt(), HasSubstr("TwoButtons/Confirm"));
    Play("tap Cancel\n wait 0.5\n expect troops 0");
    EXPECT_THAT(PointedAt(), HasSubstr("TROOP_TIKO_01_1STAR/"));
    // Two steps this time, the Buy button and then the question's Confirm. Only the second gives
    // the troop.
    Play("follow-pointer 2\n expect troops 1");
}

// The hut's bar may be off the list, for a moment, when the help panel closes.
TEST_F(TutorialTest, AButtonThatIsNotListedLeavesThePointerWhereItIs) {
    PlayIntoQuest(4);
    Play("follow-pointer 6\n wait 2");
    ASSERT_THAT(PointedAt(), HasSubstr("01_1STAR/"));
    PlayerUIManager& hud = *PlayerUIManager::Instance();
    // The pointer is moved to the category button and the list emptied before the help panel's
    // closing is announced, so the handler finds no hut to point at and must leave the anchor
    // alone.
    GlobalEvents::SendNewClickHereAnchor(hud.m_CatBuildings->Owner());
    hud.m_UIBuildings->m_List->Show(0, {});
    GlobalEvents::SendClosedUITutorialScreen();
    Play("wait 1");
    EXPECT_THAT(PointedAt(), HasSubstr(hud.m_CatBuildings->Owner().Name()));
}

TEST_F(TutorialTest, TheQuestButtonBringsAPendingPopupForwardWithoutRepeatingIt) {
    PlayIntoQuest(1);
    PlayToStage(2);
    // Stage 2 is reached while its popup is still to come. The quest button must bring up exactly
    // one, and after the next quest's popup is confirmed none may follow.
    Play("tap UI_QuestButton\n wait 3\n expect panels UI_QuestPopup\n tap Confirm\n tap-while Dialogue");
    Play("see \"Beginner's Quest 3\"\n tap Confirm\n see-no UI_QuestPopup");
}

TEST_F(TutorialTest, AQuestsDialogueWaitsForTheWelcomeBack) {
    PlayIntoQuest(4);
    // This longer restart greets the player with a popup, and the quest's dialogue must not show
    // beside it. Playing on to stage 5 proves that the dialogue was delayed and not lost.
    Play("restart 3600\n begin\n expect panels UI_Popup\n see-no Dialogue");
    PlayToStage(5);
}

TEST_F(TutorialTest, OtherDialoguesDoNotAdvanceIt) {
    PlayIntoQuest(1);
    OpenDialogue("TutorialTroop", 40);
    Play("wait 0.3\n tap-while Dialogue\n see-no UI_QuestPopup");
}

// The parameter is true for closing the popup with the back key and false for destroying all
// panels from code.
class LastQuestPopupTest : public TutorialTest, public testing::WithParamInterface<bool> {};

TEST_P(LastQuestPopupTest, AnyCloseUnlocksTheHud) {
    Play("begin");
    PlayToStage(kTutorialQuestCount);
    Play("wait-for UI_QuestPopup");
    const PlayerUIManager& hud = *PlayerUIManager::Instance();
    // Shows that the HUD is still locked here, without which the check at the end would mean
    // nothing.
    EXPECT_FALSE(hud.m_MailButton->IsInteractable());

    if (GetParam())
        Play("back");
    else
        UI_Panel::Instance()->DestroyAllPanel();
    Play("wait 0.3\n see Dialogue\n tap-while Dialogue");
    EXPECT_EQ(Tutorial().m_CurrentState, PHASE1_TUTORIALEND);
    for (UI_Button* button : hud.m_TopBarCanvas->GetAllInChildren<UI_Button>())
        EXPECT_TRUE(button->IsInteractable()) << button->Owner().Path();
}

INSTANTIATE_TEST_SUITE_P(ByBackKey, LastQuestPopupTest, testing::Bool());

// The quest's last popup and the message about what it has unlocked show together, on every shape of screen.
TEST_F(TutorialTest, TheUnlockedItemsMessageCoversNeitherTheQuestPopupNorTheHud) {
    Play("begin");
    PlayToStage(4);
    Play("wait-for UI_QuestPopup\n see \"Unlocked 2 new\"");
    PlayerUIManager& hud = *PlayerUIManager::Instance();
    // The popup is the sibling right after the darkened object, and its Frame is the visible part
    // that the message must not touch.
    const SceneObject& popup = *UI_Panel::Instance()->GetFirstDarkenedObject();
    SceneObject& frame = *popup.Parent()->Child(popup.SiblingIndex() + 1).Find("Frame");
    for (const char* size : {"1080x1920", "1080x1440", "1080x2400", "540x720"}) {
        Play(std::string("size ") + size + "\n wait 0.2");
        // The newest message is the last child. It is measured again for each size, as its place
        // changes with the screen.
        const Rect message = hud.m_ErrorParent->Children().back()->FindBelow("Pill")->GetWidget()->ScreenRect();
        const Rect screen{Vec2(0.0f), Screen::Size()};
        // The overlap of the message with the screen equals the message itself only when no part
        // of it sticks out.
        EXPECT_EQ(message.Intersection(screen), message) << size;
        for (SceneObject* covered : {&frame, &hud.m_TopBar->Owner(), &hud.m_EditModeButton->Owner(),
                                     &hud.m_CameraModeButton->Owner(), &hud.m_ArrowUp->Owner()})
            EXPECT_FALSE(message.Overlaps(covered->GetWidget()->ScreenRect())) << size << " " << covered->Path();
    }
}

// Placing the first building raises a message of its own just before the quest's popup comes: below the popup there is
// room for the newest message only, the one about what the quest has unlocked.
TEST_F(TutorialTest, BelowTheQuestPopupOnlyTheNewestMessageFloats) {
    Play("begin");
    PlayToStage(5);
    Play("wait-for UI_QuestPopup\n wait 0.2\n see \"Unlocked 1 new\"\n see-no \"Idle Rudar per second\"");
    const SceneObject& popup = *UI_Panel::Instance()->GetFirstDarkenedObject();
    const SceneObject& frame = *popup.Parent()->Child(popup.SiblingIndex() + 1).Find("Frame");
    const auto& messages = PlayerUIManager::Instance()->m_ErrorParent->Children();
    // Stops here when the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(messages.front()->GetWidget()->ScreenRect().Overlaps(frame.GetWidget()->ScreenRect()));

    // Once the popups have gone, messages pile up over the island again.
    Play("tap Confirm\n tap-while Dialogue\n wait-for UI_QuestPopup\n wait 0.3\n tap Confirm\n wait 0.5");
    PlayerUIManager::Instance()->AddErrorMessage("one", false);
    PlayerUIManager::Instance()->AddErrorMessage("two", false);
    Play("see \"one\"\n see \"two\"");
}

// Once the tutorial is over, the hand that shows a quest reward waiting leaves the button's caption readable all
// through its tap, on every shape of screen.
TEST_F(TutorialTest, ThePointerOnTheQuestButtonAfterTheTutorialLeavesItsCaptionClear) {
    Play("skip-tutorial");
    SceneObject& button = *PlayerUIManager::Instance()->m_DailyButton;
    for (const char* size : {"720x1280", "768x1024", "720x1600"}) {
        Play(std::string("size ") + size + "\n wait 0.2");
        // The anchor is sent again after each change of size, so the hand is placed for the new
        // layout.
        GlobalEvents::SendNewClickHereAnchor(button);
        const SceneObject* hand = button.FindBelow("Hand");
        ASSERT_TRUE(hand);
        const Rect caption = button.FindBelow("Caption")->GetWidget()->ScreenRect();
        // The hand's picture runs from the fingertip, where it stands, down its own length to the wrist.
        for (int frame = 0; frame < 60; frame += 5) {
            // Frames run before measuring, so the check labelled frame 0 sees the hand after five
            // frames, and twelve checks cover sixty frames of the tap.
            RunFrames(5);
            const float length = hand->GetWidget()->ScreenRect().Size().y;
            // Turned with the hand, so the line follows a tilted picture too. Without any turn, a
            // hand 100 high has its middle 50 below the fingertip.
            const Vec3 down = hand->Rotation() * Vec3(0.0f, -length, 0.0f);
            for (float along = 0.0f; along <= 1.0f; along += 0.1f) {
                const Vec3 point = hand->Position() + down * along;
                EXPECT_FALSE(caption.Contains({point.x, point.y})) << size << " frame " << frame << " at " << along;
            }
        }
    }
}

// What a popup covers cannot be touched, and the hand does not point at it through the dimmed backdrop; on the popup it
// points as ever.
TEST_F(TutorialTest, ThePointerHidesWhileAPopupCoversWhatItPointsAt) {
    Play("skip-tutorial");
    PlayerUIManager& hud = *PlayerUIManager::Instance();
    GlobalEvents::SendNewClickHereAnchor(*hud.m_DailyButton);
    Play("wait 0.2\n see ClickHere");
    hud.CreatePopupOneButton("A popup", "over the button", "OK", nullptr, false);
    Play("wait 0.5\n see \"A popup\"\n see-no ClickHere");
    GlobalEvents::SendNewClickHereAnchor(*UI_Panel::Instance()->TopPanel()->FindBelow("OK"));
    Play("wait 0.2\n see ClickHere");
    GlobalEvents::SendNewClickHereAnchor(*hud.m_DailyButton);
    // The anchor goes back to the covered button while the popup is open, so the hand hides.
    // Closing the popup must bring it back without a new anchor being sent.
    Play("wait 0.2\n see-no ClickHere\n tap OK\n wait 0.5\n see ClickHere");
}

TEST_F(TutorialTest, AnArrowFollowsItsTileOrStaysWhereItIs) {
    Play("skip-tutorial");
    const SceneObject& tile = *Global_TilePoolManager::Instance()->m_ActiveTiles.back();
    // The return type is spelled out because a lambda would otherwise return the object by value
    // and not a reference to the one in the scene.
    const auto addArrow = [](int tileId) -> SceneObject& {
        SceneObject& object = NewObject();
        object.Add<UI_ArrowOnTiles>().m_TargetTileID = tileId;
        return object;
    };
    const SceneObject& following = addArrow(tile.Get<Tile_InteractionScript>()->GetLinkedRuntime()->m_TileID);
    // No tile has this id, so the arrow has nothing to follow and must stay at the origin through
    // the drag.
    const SceneObject& lost = addArrow(-5);
    Play("drag 0.2 0.5 0.6 0.5\n wait 2");
    const Vec2 onScreen(Camera::Main()->WorldToScreenPoint(tile.Position()));
    EXPECT_LT(glm::distance(Vec2(following.Position()), onScreen), 1.0f);
    EXPECT_EQ(lost.Position(), Vec3(0.0f));
}

} // namespace
} // namespace plink
