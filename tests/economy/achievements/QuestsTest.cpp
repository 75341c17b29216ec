/*
 * Checks the sums behind quest progress, the draw that fills a free quest slot, and the reward
 * chain that runs over several days. The progress tests build a quest in memory and compare it
 * with the live account or income, while the other two change the player's own data and read it
 * back. The chain moves on only when Away passes the days, so its steps must keep their order.
 */
#include "economy/EconomyTest.h"

#include "economy/achievements/AchievementsDataManager.h"
#include "economy/achievements/QuestUtility.h"
#include "economy/income/ActiveRudarGenerator.h"

#include <set>

namespace plink {
namespace {

using enum QuestChainStatus;
using QuestsTest = EconomyTest;

QuestProgress Progress(QuestCompleteCondition condition, const std::string& base, const std::string& growth,
                       int completions) {
    QuestData quest;
    quest.m_QuestCompleteCondition = {condition, base, growth};
    return QuestUtility::GetQuestProgressData(quest, {"", completions});
}

QuestChainStatus ChainStatus() {
    return static_cast<QuestChainStatus>(Preferences().GetQuestChainStatus());
}

TEST_F(QuestsTest, ACountTargetGrowsByAdding) {
    Account().SetHQLevel(15);
    // The target is 10 + 2 * 5 = 20, and level 15 is three quarters of it.
    const QuestProgress progress = Progress(QuestCompleteCondition::HQ_LEVEL, "10", "5", 2);
    EXPECT_EQ(progress.nomString + "/" + progress.denomString, "15/20");
    EXPECT_FLOAT_EQ(progress.progressRatio, 0.75f);
}

TEST_F(QuestsTest, ARateIsComparedWithItsTargetByTrueMagnitude) {
    // Within the same group of thousands the plain ratio counts: 2500 of 5,000 is 0.5. A target in
    // a higher group gives 0, as with 999999 of 5,000,000, and a rate past its target stops at 1.
    const struct {
        const char* rate;
        int completions; // of a target of 5,000 that grows tenfold
        float ratio;
    } cases[] = {{"2500", 0, 0.5f},     {"999999", 3, 0.0f}, {"1E+6", 2, 1.0f},
                 {"2.5E+33", 30, 0.5f}, {"9E+33", 33, 0.0f}, {"1E+36", 30, 1.0f}};
    auto& generator = *Scenes::ActiveRoot().GetInChildren<ActiveRudarGenerator>();
    for (const auto& [rate, completions, ratio] : cases) {
        generator.m_ActiveRudarRate.InitWithFloatExponentString(rate);
        // The rate was written straight into the generator, so the income manager has to take it
        // up before the progress is read.
        Income().CacheActiveVaziRate();
        EXPECT_FLOAT_EQ(Progress(QuestCompleteCondition::AKG_RATE, "5.000", "10", completions).progressRatio, ratio)
            << rate;
    }
}

TEST_F(QuestsTest, AFreeSlotIsFilledFromTheLeastCompletedAndSaved) {
    UserData& player = Account().m_UserData;
    EXPECT_EQ(std::set(player.m_CurrentActiveQuests.begin(), player.m_CurrentActiveQuests.end()).size(), 3u);
    // Quests 02 and 03 have fewer completions but are already active, so the draw must choose
    // among these three and leave out 06 with its 3.
    for (const char* id : {"QUEST_01", "QUEST_04", "QUEST_05"})
        player.GetQuestSaveData(id).m_QuestTimesCompleted = 1;
    player.GetQuestSaveData("QUEST_06").m_QuestTimesCompleted = 3;

    std::set<std::string> drawn;
    // If the draw is even, 50 rounds miss one of the three about five times in a billion.
    for (int i = 0; i < 50; ++i) {
        // The first slot is the free one, yet the new quest arrives at index 2, and the change
        // mark goes with it.
        player.m_CurrentActiveQuests = {"", "QUEST_02", "QUEST_03"};
        Account().PopulateQuests(player);
        drawn.insert(player.m_CurrentActiveQuests.at(2));
    }
    EXPECT_THAT(drawn, testing::ElementsAre("QUEST_01", "QUEST_04", "QUEST_05"));
    EXPECT_FALSE(Account().HasQuestChanged(0));
    EXPECT_TRUE(Account().HasQuestChanged(2));

    const std::vector<std::string> active = player.m_CurrentActiveQuests;
    Restart();
    EXPECT_EQ(Account().m_UserData.m_CurrentActiveQuests, active);
}

TEST_F(QuestsTest, EachChainTakesItsDaysAndItsRewardWaitsForTheClaim) {
    constexpr double kDay = 86400.0;
    for (const int days : {1, 2, 3, 5, 5}) {
        for (int day = 1; day <= days; ++day) {
            ASSERT_EQ(ChainStatus(), QUESTCHAIN_WAITING_TO_COMPLETE);
            GlobalEvents::SendQuestCollected();
            // A second quest on the same day must not move the chain on. Two days away, not one,
            // show that a missed day does not break it.
            GlobalEvents::SendQuestCollected();
            ASSERT_EQ(Preferences().GetQuestChainProgress(), day);
            Away(2 * kDay);
        }
        ASSERT_EQ(ChainStatus(), QUESTCHAIN_REWARD_READY) << days << " days";
        // Stands in for the claim: the total goes up before the reward is collected, and a day
        // later the next chain begins.
        Preferences().SetQuestChainCompletedTotal(Preferences().GetQuestChainCompletedTotal() + 1);
        AchievementsDataManager::Instance()->CollectQuestReward();
        ASSERT_EQ(ChainStatus(), QUESTCHAIN_WAITING_FOR_RESET);
        Away(kDay);
    }
}

} // namespace
} // namespace plink
