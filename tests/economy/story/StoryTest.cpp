/*
 * Follows story lines from waiting, through their stages, to their end. Reaching a headquarters
 * level or an achievement event makes a line wait, triggering it begins its first stage, and
 * progress events complete that stage. Its reward is then collected before the next stage is
 * loaded. Restart shows which of this state is kept.
 */
#include "economy/EconomyTest.h"

#include "economy/story/StoryEventsManager.h"

namespace plink {
namespace {

using testing::ElementsAre;
using StoryTest = EconomyTest;

StoryEventsManager& Story() {
    return *StoryEventsManager::Instance();
}

std::vector<int> WaitingLines() {
    std::vector<int> lines;
    std::ranges::copy_if(StoryEventsManager::kLines, std::back_inserter(lines),
                         [](int line) { return Story().CanTriggerQuest(line); });
    return lines;
}

TEST_F(StoryTest, LinesWaitFromTheirLevelAndBeginOnce) {
    const int& prompts = Count(GlobalEvents::OnQuestUpdated);
    ReachHQLevel(260);
    EXPECT_THAT(WaitingLines(), ElementsAre(3, 6, 7));
    EXPECT_EQ(prompts, 3);
    Story().TriggerQuest3();
    Story().TriggerQuest1();
    EXPECT_THAT(WaitingLines(), ElementsAre(6, 7));
    EXPECT_EQ(Story().GetCurrentStage(1), nullptr);
}

TEST_F(StoryTest, OnlyTheFirstPirateLineRemembersAnEarlierRun) {
    ReachHQLevel(400);
    GlobalEvents::SendAchievementProgressEvent("PIRATE_SHOTDOWN", 1);
    EXPECT_TRUE(Story().CanTriggerQuest0() && Story().CanTriggerQuest2());
    Restart();
    EXPECT_TRUE(Story().CanTriggerQuest0());
    EXPECT_FALSE(Story().CanTriggerQuest2());
}

TEST_F(StoryTest, ALineIsPlayedStageByStageToItsEnd) {
    // The order matters: reward first, then the next stage. Afterwards the new stage must not
    // count as complete yet.
    const auto collect = [] {
        ASSERT_TRUE(Story().IsAnyTaskComplete());
        const StoryQuestModule& stage = *Story().GetCurrentStage(0);
        stage.CompleteQuestAndGetReward();
        stage.LoadNextQuest();
        EXPECT_FALSE(Story().IsAnyTaskComplete());
    };
    GlobalEvents::SendStoryQuestTriggered(0);
    GlobalEvents::SendAchievementProgressEvent("PIRATE_EVENTCLEAR", 2);
    EXPECT_FALSE(Story().IsAnyTaskComplete());
    EXPECT_FLOAT_EQ(Story().GetCurrentStage(0)->GetProgressionData().progressRatio, 2.0f / 3.0f);

    // The first stage needs three clears: 2 gave a ratio of 2/3, and this one completes it.
    GlobalEvents::SendAchievementProgressEvent("PIRATE_EVENTCLEAR", 1);
    const int& balanceChanges = Count(GlobalEvents::OnRudarChanged);
    EXPECT_EQ(Earned(collect), 500 * 10);
    EXPECT_EQ(balanceChanges, 1);

    // The second stage is played after a restart, so the line's place must have been saved.
    Restart();
    OwnBuildings("BUILD_ALL_DEFTOWER_ALL_01_1STAR", 1);
    collect();
    EXPECT_EQ(Account().GetGems(), 15);
    EXPECT_TRUE(Story().IsLineFinished(0));
}

} // namespace
} // namespace plink
