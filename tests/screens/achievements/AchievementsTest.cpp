/*
 * Drives the achievement screens through scripted play and checks rows, rewards, marks and saved
 * state. The fixture's helpers put categories, stories and quests into a known state by writing to
 * the live game data. Scripts then tap through the tabs, and ShownRows reads back which entries
 * are visible and in what order. Data written behind an open screen is usually followed by a tab
 * change or an event, so that the rows are drawn from it. Several tests restart the game to see
 * what was saved.
 */
#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/panels/UI_Transition_Interface.h"
#include "hud/widgets/UI_Button.h"
#include "screens/achievements/Neighbours.h"
#include "screens/achievements/UI_Achievements.h"
#include "screens/achievements/UI_AchievementsNew.h"
#include "screens/achievements/UI_Achievements_Item.h"
#include "screens/achievements/UI_QuestChainPopup.h"
#include "support/GameTest.h"
#include "support/SentAnalytics.h"

namespace plink {
namespace {

using namespace achievements;
using Names = std::vector<std::string>;

class AchievementsTest : public GameTest {
protected:
    // State 1 marks the quest tab's introduction as seen. At 0 the first visit opens a dialogue,
    // which would cover the rows these tests tap.
    AchievementsTest() {
        Play("skip-tutorial");
        PlayerPreference::SetContextualTutorialState("questmenu", 1);
    }

    static SceneObject& OpenScreen() { return UI_Transition_Interface::Instance()->m_AchievementsNew->Owner(); }

    // The default argument is evaluated at each call, so a call without arguments reads the screen
    // as it is then. Rows that are switched off are skipped, and the order found is kept because
    // tests compare it.
    static Names ShownRows(const SceneObject& screen = OpenScreen()) {
        Names names;
        for (const auto* row : screen.GetAllInChildren<UI_Achievements_Item>())
            if (row->Owner().IsActive())
                names.push_back(row->Owner().Name());
        return names;
    }

    // Puts the category at that stage, ready to collect.
    static AchievementsData& Reach(const std::string& id, int stage) {
        // The id must exist and the stage must be an index into the category's targets, since
        // neither is checked here.
        AchievementsData& category = *Achievements().GetAchievements().Find(id);
        // The stage is set before the event goes out, so that listeners measure the amount against
        // the target it was taken from.
        category.m_CategoryLevel = stage;
        GlobalEvents::SendAchievementProgressEvent(id, category.m_AchievementTargetValue[stage]);
        return category;
    }

    static void SetStoryStage(int line, int stage) {
        const StoryQuestModule* module = Story().m_StoryQuestList[line];
        // The walk ends only on a match, so the line must contain the stage asked for.
        while (module->m_QuestStage != stage)
            module = module->m_NextQuest;
        module->RegisterStoryQuestToUserData();
    }

    // The first is done from HQ level 50 on, and again every 40 levels.
    static void OfferTheLevelQuest() {
        // Fixes the list so that a test knows QUEST_01 is on offer. Its targets run 50, 90, 130
        // and so on; HQ level 60 therefore meets the first but not the second.
        Account().m_UserData.m_CurrentActiveQuests = {"QUEST_01", "QUEST_02", "QUEST_03"};
    }
};

TEST_F(AchievementsTest, ReadyCategoriesComeFirstAndAClearedOneLast) {
    const AchievementsData& taps = Reach("PLK_MANUAL", 9);
    // An amount of 4 is enough for this category's current stage, which gives a second ready row
    // behind PLK_MANUAL.
    GlobalEvents::SendAchievementProgressEvent("PLK_SPEECH", 4);
    Play("tap Achievements\n tap AllTimeTab");
    EXPECT_EQ(ShownRows().size(), Achievements().GetAchievements().size());
    EXPECT_EQ(ShownRows()[0], "PLK_MANUAL");
    EXPECT_EQ(ShownRows()[1], "PLK_SPEECH");

    // Stage 9 is the last one. Collecting it shows the cleared texts and leaves the level at 9
    // instead of moving past the end of the targets.
    Play("tap-while PLK_MANUAL/Collect\n expect gems 40\n see \"CLEAR\"\n see \"--\"");
    EXPECT_EQ(taps.m_CategoryLevel, 9);
    // Leaving the tab and coming back sorts the rows anew, which moves the cleared category from
    // first to last.
    Play("tap DailyTab\n see-no \"CLEAR\"\n tap AllTimeTab");
    EXPECT_EQ(ShownRows().back(), "PLK_MANUAL");

    // After a restart there must be nothing left to collect, so the gems stay at 40. This fails if
    // the cleared state is not saved.
    Play("restart\n begin\n tap Achievements\n tap AllTimeTab\n tap-while PLK_MANUAL/Collect\n expect gems 40");
}

TEST_F(AchievementsTest, EveryCategoryHasAnIcon) {
    Play("tap Achievements\n tap AllTimeTab");
    for (const std::string& row : ShownRows())
        EXPECT_TRUE(OpenScreen().FindBelow(row)->Find("IconWell/Icon")->Get<Image>()->GetPicture()) << row;
}

TEST_F(AchievementsTest, ASecondInitKeepsOneRowForEachEntry) {
    Play("tap Achievements");
    const Names dailies = ShownRows();
    ASSERT_EQ(dailies.size(), 6u);
    // Loads two tabs again on a screen that is already open. Rows added without removing the old
    // ones would show up as duplicates in the comparison.
    UI_Transition_Interface::Instance()->LoadAchievement(int(AchievementTabEnum::ALL_TIME));
    UI_Transition_Interface::Instance()->LoadAchievement(int(AchievementTabEnum::DAILY));
    EXPECT_EQ(ShownRows(), dailies);

    UI_Transition_Interface::Instance()->LoadAchievementWithSubTab(int(AchievementTabEnum::QUEST), kStoryQuestsSubTab);
    Play("wait 0.5\n see \"Explore the game\"\n tap NormalQuests\n see-no NoTasks");
    // Compares order as well as content: the rows must follow the saved list of active quests.
    EXPECT_EQ(ShownRows(), Account().m_UserData.m_CurrentActiveQuests);
}

TEST_F(AchievementsTest, AnItemClosesTheScreenAndTheHudMarkGoes) {
    const SceneObject& mark = *PlayerUIManager::Instance()->m_AchievementNotification;
    Reach("PLK_SPEECH", 4);
    // IsActiveSelf reads the mark's own switch, so a hidden parent cannot pass for a mark that was
    // cleared.
    ASSERT_TRUE(mark.IsActiveSelf());
    Play(R"(tap Achievements
            tap AllTimeTab
            tap PLK_SPEECH/Collect
            expect panels ""
            expect buildings 1
            see "New building added")");
    EXPECT_FALSE(mark.IsActiveSelf());

    // The same path for a stage that rewards a troop instead of a building.
    Reach("PLK_MANUAL", 6);
    Play("tap Achievements\n tap AllTimeTab\n tap PLK_MANUAL/Collect\n expect panels \"\"\n expect troops 1");
}

TEST_F(AchievementsTest, AStageWhoseItemCannotBeGivenStaysUncollected) {
    AchievementsData& speech = Reach("PLK_SPEECH", 4);
    // Stage 4 normally gives a building. With an unknown id the reward fails, and the level must
    // stay at 4 so that the stage is not used up.
    speech.m_RewardItemID[4] = "NO_SUCH_BUILDING";
    Play("allow-error \"Unknown building\"\n tap Achievements\n tap AllTimeTab\n tap PLK_SPEECH/Collect");
    EXPECT_EQ(speech.m_CategoryLevel, 4);
}

TEST_F(AchievementsTest, AReachedStageIsReportedOnce) {
    Reach("PLK_MANUAL", 0);
    // The all-time tab is shown twice while the stage is ready, yet only one report may be sent.
    Play("tap Achievements\n tap AllTimeTab\n tap DailyTab\n tap AllTimeTab\n quit");
    const auto isReport = [](const std::string& event) { return event.starts_with("achievement_get"); };
    EXPECT_EQ(std::ranges::count_if(SentAnalytics(Folder() / "data"), isReport), 1);
}

TEST_F(AchievementsTest, RowsFollowTimeAndRudarWhileTheyAreShown) {
    Play("tap Achievements");
    // Written straight into the data at 58 seconds, so 00:59 can appear only if the open row keeps
    // counting by itself.
    Achievements().GetDailyAchievements().Find(DailyAchievementsData::kTimeSpent)->m_AchievementProgress = 58;
    Play("wait-for \"00:59/20:00\" 2\n tap AllTimeTab");
    // Sent while the all-time tab is open. The row has to become collectable without a change of
    // tab.
    GlobalEvents::SendAchievementProgressRudarEarnedEvent(AchievementsData::kRudarCategory, PlinkNumber(12000));
    Play("tap REACH_KOINAMOUNT/Collect\n expect gems 2");
}

TEST_F(AchievementsTest, CollectingEveryDailyTurnsTheButtonToQuests) {
    // The entry left out must be completed by collecting the other five, so its progress is not
    // set here.
    for (auto& [id, daily] : Achievements().GetDailyAchievements())
        if (id != DailyAchievementsData::kAllOthers)
            daily.m_AchievementProgress = daily.m_AchievementTargetValue;
    Play("see \"DAILY!\"\n tap UI_QuestButton");
    for (int daily = 1; daily <= 5; ++daily)
        Play("tap DAILYQUEST_00" + std::to_string(daily) + "/Collect");
    // With five collected the sixth is ready, so both marks are still on. Once it is collected the
    // marks go, and the button leads to the quests instead of the dailies.
    Play(R"(back
            see Achievements/Mark
            see UI_QuestButton/Mark
            tap UI_QuestButton
            tap DAILYQUEST_006/Collect
            expect gems 25
            back
            see-no Achievements/Mark
            see-no UI_QuestButton/Mark
            see-no "DAILY!"
            tap UI_QuestButton
            see QuestChain)");
}

TEST_F(AchievementsTest, StoriesAreListedByProgressAndAFinishedOneLeavesItsRowWhole) {
    Play("give hq 60");
    OfferTheLevelQuest();
    SetStoryStage(0, 3);
    Play("tap Achievements\n tap QuestTab\n tap StoryQuests\n see-no Story0/Collect\n see-no Story0/Progress");
    // A quest row shown after the story without bar or button must have both again, even if the
    // row object is reused.
    Play("tap NormalQuests\n see QUEST_01/Progress\n tap QUEST_01/Collect\n expect gems 5");

    SetStoryStage(1, 1);
    SetStoryStage(4, 5);
    Play("tap StoryQuests");
    // Story4 at stage 5 precedes Story1 at stage 1. Story0 comes last although its stage, 3, lies
    // between them, because it has nothing left to collect.
    EXPECT_EQ(ShownRows(), (Names{"Story4", "Story1", "Story0"}));
}

TEST_F(AchievementsTest, ACollectedQuestMakesWayAndItsNextTargetIsHigher) {
    Play("give hq 60");
    OfferTheLevelQuest();
    Play("tap Achievements\n tap QuestTab\n see \"60/50\"\n tap QUEST_01/Collect\n see-no QUEST_01");
    const Names refilled = ShownRows();
    // The collected quest's place is filled again, so three remain on offer.
    EXPECT_EQ(refilled.size(), 3u);

    Play("restart\n begin\n expect gems 5");
    EXPECT_EQ(Account().m_UserData.m_CurrentActiveQuests, refilled);
    OfferTheLevelQuest();
    // Collecting raised the target from 50 to 90. Level 60 no longer meets it, so the taps must
    // pay nothing and the gems stay at 5.
    Play("tap Achievements\n tap QuestTab\n see \"60/90\"\n tap-while QUEST_01/Collect\n expect gems 5");
}

TEST_F(AchievementsTest, ChainsGrowFromOneDayToFiveAndEachPaysOnce) {
    // The chains below take 1 + 2 + 3 + 5 + 5 = 16 days with one QUEST_01 each. The sixteenth
    // target is 50 + 15 * 40 = 650, which level 900 still meets.
    Play("give hq 900");
    Preferences().SetLastCollectedCalendarDate("01/01/2030");
    for (const int days : {1, 2, 3, 5, 5}) {
        for (int day = 1; day <= days; ++day) {
            // 86400 seconds is one day, so each pass collects on a new day.
            Play("restart 86400\n begin");
            // A collected quest leaves the list, so it has to be put back every day.
            OfferTheLevelQuest();
            Play("tap Achievements\n tap QuestTab\n tap-while CollectChain\n tap QUEST_01/Collect");
            EXPECT_EQ(Preferences().GetQuestChainRequiredNumber(), days);
            // On day 2 of 3, for example, Day2 is ticked and Day3 is not.
            Play(Strings::Format("see Day{0}/Tick\n see-no Day{1}/Tick", day, day + 1));
        }
        Play("remember\n tap CollectChain\n tap Offer1");
        // The popup is not below the screen itself, so the search starts from the screen's parent.
        auto& popup = *OpenScreen().Parent()->GetInChildren<UI_QuestChainPopup>();
        popup.ConfirmButtonPress();
        // The second press comes before another frame runs and does not go through the button. The
        // reward must still be paid once, 20 gems rather than 40.
        popup.ConfirmButtonPress();
        Play("wait 0.1\n expect gems before+20\n expect panels UI_AchievementsNew");
    }
}

TEST_F(AchievementsTest, TheSecondOfferIsAHundredTapsOrTheSeasonsCurrency) {
    const auto takeSecondOffer = [this] {
        // Sets the finished chain directly, which saves playing the days that lead to it.
        Preferences().SetQuestChainStatus(int(QuestChainStatus::QUESTCHAIN_REWARD_READY));
        Play("tap Achievements\n tap QuestTab\n tap CollectChain\n tap Offer2\n tap UI_QuestChainPopup/Confirm");
    };
    takeSecondOffer();
    // At 10 per tap, a hundred taps are worth 1000. The amounts are remembered after the change of
    // season, so the next check compares against the new state.
    Play("expect tap_rate 10\n expect rudar 1000\n set season EASTER\n skip-tutorial\n remember");
    takeSecondOffer();
    Play("expect seasonal before+40\n expect rudar before");
}

TEST_F(AchievementsTest, TheEarlierLayoutListsScrollsAndCollects) {
    Play("give hq 60");
    OfferTheLevelQuest();
    auto& screen = *UI_Panel::Open<UI_Achievements>(PanelEnum::UI_Achievements);
    ScrollView& list = *screen.Owner().GetInChildren<ScrollView>();
    Play("wait 0.5\n check-texts");
    EXPECT_EQ(ShownRows(screen.Owner()).size(), 6u);

    Play("tap AllTimeTab");
    const Names atTheTop = ShownRows(screen.Owner());
    // Only part of the list is switched on at a time, so a long tab shows fewer rows than it has
    // entries.
    EXPECT_LT(atTheTop.size(), 12u);
    list.SetVerticalPosition(0.5f);
    // Gives the list time to swap its rows after the jump. At the halfway point the first visible
    // row must be one that was not visible at the top.
    RunFrames(2);
    ASSERT_FALSE(ShownRows(screen.Owner()).empty());
    EXPECT_EQ(std::ranges::count(atTheTop, ShownRows(screen.Owner()).front()), 0);

    Play("tap QuestTab\n tap QUEST_01/Collect\n expect gems 5");
    EXPECT_EQ(ShownRows(screen.Owner()), Account().m_UserData.m_CurrentActiveQuests);
    EXPECT_EQ(list.m_Content->Size().y, 1510.0f);
    EXPECT_FALSE(Account().HasQuestChanged(2));

    Play("tap SeasonalTab");
    // A tab without entries must also switch off the rows left from the quest tab.
    EXPECT_TRUE(ShownRows(screen.Owner()).empty());
}

} // namespace
} // namespace plink
