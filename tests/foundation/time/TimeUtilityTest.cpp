#include "foundation/time/TimeUtility.h"

#include "support/EngineTest.h"

namespace plink {
namespace {

using TimeUtilityTest = EngineTest;

constexpr int kHour = 3600;

TEST_F(TimeUtilityTest, DatesAreLocal) {
    // Noon in UTC is one in the morning of the next day here.
    Clock::Simulate(kStartUnixSeconds, 13 * kHour);
    const std::string today = TimeUtility::GetUnixTimeStampToDate(TimeUtility::GetCurrentUnixTimestamp(), 0);
    EXPECT_EQ(today, "03/03/2026");
    EXPECT_EQ(TimeUtility::GetUnixTimeStampToDate(kStartUnixSeconds, 29), "04/01/2026");
    EXPECT_EQ(TimeUtility::GetUnixTimeStampToDateTime(kStartUnixSeconds + 0.9, -3), (CivilTime{2026, 2, 28, 1}));
    EXPECT_EQ(TimeUtility::GetCurrentUnixTimestampByDateTime(today + " 00:00:00"), kStartUnixSeconds - kHour);
    EXPECT_EQ(TimeUtility::GetCurrentUnixTimestampByDateTime("3/3/2026 1:0:5"), kStartUnixSeconds + 5);
}

TEST_F(TimeUtilityTest, RefusesDateTextsThatAreMisshapenOrImpossible) {
    for (const char* text : {"", "1/2/2019 10:00", "01/02/2019  10:00:00", "1/x/2019 0:0:0", "13/1/2019 0:0:0",
                             "2/29/2019 0:0:0", "1/257/2019 0:0:0", "1/1/2019 24:0:0", "1/1/0 0:0:0"})
        EXPECT_EQ(TimeUtility::GetCurrentUnixTimestampByDateTime(text), -1.0) << text;
}

TEST_F(TimeUtilityTest, StoresBinaryDatesAndRefusesDamagedOnes) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToBinaryString(), "5233041986427387904");
    const std::string stored = TimeUtility::GetCurrentUnixTimestampDatetime().ToBinaryString();
    Clock::Advance(90.5);
    const std::optional<DateTime> then = TimeUtility::GetDateTimeFromBinaryString(stored);
    ASSERT_TRUE(then);
    EXPECT_EQ(TimeUtility::GetCurrentUnixTimestampDatetime().SecondsSince(*then), 90.5);
    for (const char* text : {"NoData", "", "-1", "9223372036854775807", "99999999999999999999"})
        EXPECT_FALSE(TimeUtility::GetDateTimeFromBinaryString(text)) << text;
}

TEST_F(TimeUtilityTest, WritesCountdowns) {
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(9), "0:09");
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(4510), "75:10");
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(-1), "0:00");
    EXPECT_EQ(TimeUtility::TimeToHourMinSecFormat(3725), "01:02:05");
    EXPECT_EQ(TimeUtility::TimeToHourMinSecFormat(360'000), "100:00:00");
}

TEST_F(TimeUtilityTest, SeasonsEndAtLocalMidnight) {
    Clock::Simulate(kStartUnixSeconds, 8 * kHour);
    const auto eventAt = [](const char* date) {
        return TimeUtility::GetLastEvent(TimeUtility::GetCurrentUnixTimestampByDateTime(date));
    };
    EXPECT_EQ(eventAt("01/14/2019 00:00:00"), CurrentSeason::CHRISTMAS);
    EXPECT_EQ(eventAt("01/14/2019 00:00:01"), CurrentSeason::CHINESENEWYEAR);
    EXPECT_EQ(eventAt("03/11/2019 00:00:01"), CurrentSeason::DEFAULT);
}

} // namespace
} // namespace plink
