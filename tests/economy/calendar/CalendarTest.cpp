/*
 * Checks that a calendar reward is paid once a day and that a reward the account cannot take
 * leaves it unchanged. The calendar tests send a collect event, which pays the account and records
 * the day in the preferences, then ask the manager whether a reward is on offer again. Only a new
 * day, a new season or a failed payment should bring the offer back.
 */
#include "economy/EconomyTest.h"

#include "economy/calendar/CalendarDataManager.h"
#include "economy/calendar/LocalDay.h"

namespace plink {
namespace {

using enum RewardTypeEnum;
using CalendarTest = EconomyTest;
using RewardsTest = EconomyTest;

CalendarDataManager& Calendars() {
    return *CalendarDataManager::Instance();
}

TEST_F(CalendarTest, ADayIsCollectedOnceUntilLocalMidnight) {
    // From noon this leads to 23:58, so the two restarts below land at 23:59 and 00:01, on either
    // side of midnight.
    Restart(12 * 3600 - 120);
    ASSERT_TRUE(Calendars().IsCalendarRewardAvailable());
    GlobalEvents::SendCollectCalendarRewardEvent({1002, 3, GEMS, "", 7}, LocalDay::Today());
    Restart(60);
    EXPECT_FALSE(Calendars().IsCalendarRewardAvailable());
    EXPECT_EQ(Account().GetGems(), 7);
    EXPECT_EQ(Preferences().GetCalendarId(), 1002);
    EXPECT_EQ(Preferences().GetLastCalendarDay(), 3);
    Restart(120);
    EXPECT_TRUE(Calendars().IsCalendarRewardAvailable());
}

TEST_F(CalendarTest, ARewardThatFailsIsOfferedAgain) {
    // NONE pays nothing, so the day must not be recorded as collected, or the player would lose
    // its reward.
    GlobalEvents::SendCollectCalendarRewardEvent({1001, 1, NONE, "", 1}, LocalDay::Today());
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_TRUE(Calendars().IsCalendarRewardAvailable());
}

TEST_F(CalendarTest, ANewSeasonStartsItsOwnCalendarOnTheSameDay) {
    EXPECT_FALSE(Calendars().IsSeasonalCalendarRewardAvailable());
    Settings().SetCurrentSeason(CurrentSeason::SPRING);
    ASSERT_TRUE(Calendars().IsSeasonalCalendarRewardAvailable());
    GlobalEvents::SendCollectSeasonalCalendarRewardEvent({2003, 1, SEASONALS, "", 30}, LocalDay::Today());
    EXPECT_EQ(Account().GetSeasonalCurrency(), 30);
    EXPECT_FALSE(Calendars().IsSeasonalCalendarRewardAvailable());

    // The day is already collected for SPRING, but EASTER keeps its own progress, which starts at
    // day 0.
    Settings().SetCurrentSeason(CurrentSeason::EASTER);
    EXPECT_TRUE(Calendars().IsSeasonalCalendarRewardAvailable());
    EXPECT_EQ(Preferences().GetLastSeasonalCalendarDay(), 0);
}

TEST_F(CalendarTest, ARowStopsAtItsFirstBadColumn) {
    CalendarData day;
    EXPECT_TRUE(day.PopulateData({"1001", "2", "3", "X", "4"}));
    EXPECT_EQ(day.m_RewardType, TROOPS);
    // Columns are stored as they are read: day 5 is already written when "PIE" fails, while the id
    // is still "X" from the row before. A false result therefore leaves a mix of two rows.
    EXPECT_FALSE(day.PopulateData({"1002", "5", "PIE", "Y", "x"}));
    EXPECT_EQ(day.m_Day, 5);
    EXPECT_EQ(day.m_RewardUniqueId, "X");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("column[2]")));
}

TEST_F(RewardsTest, RudarCountAsEarned) {
    EXPECT_TRUE(Account().GetReward(RUDAR, 999, ""));
    EXPECT_EQ(Account().GetRudar(), 999);
    EXPECT_EQ(Preferences().GetAchievementProgressRudarValue("REACH_KOINAMOUNT"), "999");
}

TEST_F(RewardsTest, WhatWouldCorruptTheSaveIsRefused) {
    Account().SetGems(5);
    // With 5 gems held, adding the largest int would overflow. TROOPS and BUILDINGS have a valid
    // amount and fail on the unknown id.
    const std::pair<RewardTypeEnum, int> rewards[] = {
        {RUDAR, -1},           {GEMS, -1},  {GEMS, std::numeric_limits<int>::max()},
        {SEASONALS, -1},       {TROOPS, 1}, {BUILDINGS, 1},
        {RewardTypeEnum(9), 1}};
    for (const auto& [type, amount] : rewards)
        EXPECT_FALSE(Account().GetReward(type, amount, "PLK_NO_SUCH_THING"));
    // All but the one that would take the balance past its limit: the player is told of that, and it is no fault.
    EXPECT_EQ(TakeErrors().size(), std::size(rewards) - 1);
    EXPECT_EQ(Account().GetRudar(), 0);
    EXPECT_EQ(Account().GetGems(), 5);
    EXPECT_EQ(Account().m_UserData.GetNumberOfBuildingsOwned(), 0);
}

} // namespace
} // namespace plink
