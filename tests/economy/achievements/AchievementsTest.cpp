/*
 * Checks how achievement rows are parsed, how progress events move the goals, what a save keeps
 * and when dailies start again. The tests raise the global events and read the outcome from the
 * manager, often after a Restart, so that the value must have come through the save. The clock
 * shifts in the daily tests add up, so the order of the restarts is part of each case.
 */
#include "economy/EconomyTest.h"

#include "economy/achievements/AchievementTables.h"
#include "economy/achievements/AchievementsDataManager.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AchievementsTest : public EconomyTest {
protected:
    // A test's clock starts twelve hours before midnight, so Restart(kToMidnight - 60) comes back
    // about a minute before the day changes.
    static constexpr double kToMidnight = 12 * 3600.0;

    static AchievementsDataManager& Manager() { return *AchievementsDataManager::Instance(); }
    // The result of Find is dereferenced unchecked, so the id must be in the shipped table.
    static AchievementsData& Category(std::string_view id) { return *Manager().GetAchievements().Find(id); }
    static int DailyProgress(std::string_view id) {
        return Manager().GetDailyAchievements().Find(id)->m_AchievementProgress;
    }
};

TEST_F(AchievementsTest, BadRowsAreSkippedOrMadeGoodAndTheListsStayParallel) {
    // The amount x of a1 becomes 1, with an error. The row named short lacks its last field and
    // drops out without one. The troop reward of a2 becomes Gems with no item, but keeps its
    // amount of 2.
    auto table = AchievementTables::ParseAchievements("a1,,A,500,,GEMS,x,\r\n"
                                                      "short,,A,1,,GEMS,1\n"
                                                      "a2,,A,600,,TROOPS,2,CAT\n"
                                                      "a3,,A,700,,BUILDINGS,1,PLK_BUILD_X\n"
                                                      "k1,,REACH_KOINAMOUNT,500,,GEMS,1,\n"
                                                      "k2,,REACH_KOINAMOUNT,1.5E+12,,GEMS,1,\n");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error parsing achievement reward"), HasSubstr("Troop name")));
    using enum RewardTypeEnum;
    EXPECT_THAT(table["A"].m_AchievementTargetValue, ElementsAre(500, 600, 700));
    EXPECT_THAT(table["A"].m_AchievementReward, ElementsAre(1, 2, 1));
    EXPECT_THAT(table["A"].m_RewardType, ElementsAre(GEMS, GEMS, BUILDINGS));
    EXPECT_THAT(table["A"].m_RewardItemID, ElementsAre("", "", "PLK_BUILD_X"));
    // Rudar targets go to a list of their own, and 1.5E+12 must equal the same number written out
    // with dots between the thousands.
    EXPECT_THAT(table["REACH_KOINAMOUNT"].m_TargetRudar,
                ElementsAre(PlinkNumber(500), PlinkNumber("1.500.000.000.000", 0)));
}

TEST_F(AchievementsTest, LevelsAreSetCountsAreAddedAndBothAreSaved) {
    // All ids get 3 and then 2. A level takes the last value, 2, even though it is lower; a count
    // adds up to 5.
    for (const int value : {3, 2}) {
        for (const char* id : {"REACH_HQLEVEL", "FACILITY_07", "PLK_SPEECH", "UNKNOWN"})
            GlobalEvents::SendAchievementProgressEvent(id, value);
    }
    Restart();
    EXPECT_EQ(Category("REACH_HQLEVEL").m_AchievementProgress, 2);
    EXPECT_EQ(Category("FACILITY_07").m_AchievementProgress, 2);
    EXPECT_EQ(Category("PLK_SPEECH").m_AchievementProgress, 5);
}

TEST_F(AchievementsTest, AReachedStageLightsTheBadgeButAClearedCategoryDoesNot) {
    const int& lit = Count(GlobalEvents::OnAchievementCompleted);
    // The first stage lies at 5, so 4 is not enough and one more reaches it. Count returns a
    // reference, so lit follows each raise.
    GlobalEvents::SendAchievementProgressEvent("PLK_SPEECH", 4);
    EXPECT_EQ(lit, 0);
    GlobalEvents::SendAchievementProgressEvent("PLK_SPEECH", 1);
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(Manager().ShouldActivateAllTimeNotification());

    Category("PLK_SPEECH").m_AllStagesCleared = 1;
    GlobalEvents::SendAchievementProgressEvent("PLK_SPEECH", 1);
    EXPECT_EQ(lit, 1);
    EXPECT_FALSE(Manager().ShouldActivateAllTimeNotification());
}

TEST_F(AchievementsTest, ATapsSaveKeepsTheRudarEarned) {
    Income().IncrementRudar(PlinkNumber(9000), false);
    GlobalEvents::SendAchievementProgressEvent("PLK_MANUAL", 1);
    RunFrames();
    Restart();
    EXPECT_EQ(Category("REACH_KOINAMOUNT").m_RudarEarned, 9000);
    // 9000 is 0.9 of the first target, 10,000.
    EXPECT_FLOAT_EQ(Category("REACH_KOINAMOUNT").GetCompletionPercentage(), 0.9f);
}

TEST_F(AchievementsTest, DailiesStopAtTheirTargetAndStartAgainOnlyOnALaterDay) {
    const int& completed = Count(GlobalEvents::OnDailyAchievementCompleted);
    for (int i = 0; i < 3; ++i)
        GlobalEvents::SendDailyAchievementProgressEvent("DAILYQUEST_003");
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(Manager().ShouldActivateDailyNotification());

    // Comes back at 23:59 on the same day, then at 23:59 three days earlier, and both keep the
    // progress. The last step lands a minute past the first midnight, and only that clears it.
    Restart(kToMidnight - 60);
    EXPECT_EQ(DailyProgress("DAILYQUEST_003"), 2);
    Restart(-3 * 86400.0);
    EXPECT_EQ(DailyProgress("DAILYQUEST_003"), 2);
    Restart(3 * 86400.0 + 120);
    EXPECT_EQ(DailyProgress("DAILYQUEST_003"), 0);
}

TEST_F(AchievementsTest, ThePlayTimeDailyCanBeFinishedAgainAfterMidnight) {
    // Leaves 1300 seconds of the day. After 1290 the progress stands at its target of 1200, with
    // 10 seconds to go; 20 more cross midnight and count 10 towards the new day.
    Restart(kToMidnight - 1300);
    RunSeconds(1290);
    EXPECT_EQ(DailyProgress("DAILYQUEST_005"), 1200);
    EXPECT_NEAR(Manager().m_SecondsToResetDailyAchievements, 10, 2);
    RunSeconds(20);
    EXPECT_NEAR(DailyProgress("DAILYQUEST_005"), 10, 2);
    RunSeconds(1200);
    EXPECT_EQ(DailyProgress("DAILYQUEST_005"), 1200);
}

TEST_F(AchievementsTest, MidnightDuringAShortAbsenceIsNoticedOnTheReturn) {
    Restart(kToMidnight - 30);
    GlobalEvents::SendDailyAchievementProgressEvent("DAILYQUEST_004");
    // Leaves 30 seconds before midnight and returns 30 after it. The 1.2 seconds of play give the
    // game time to notice, hence about 31 seconds off the new day.
    Away(60);
    RunSeconds(1.2);
    EXPECT_EQ(DailyProgress("DAILYQUEST_004"), 0);
    EXPECT_NEAR(Manager().m_SecondsToResetDailyAchievements, 86400 - 31, 2);
}

} // namespace
} // namespace plink
