/*
 * Tests the conversions between moments, local date texts and stored binary dates, then the
 * countdown texts, the season calendar and the time since the last save. The simulated clock sets
 * both the moment and the offset from UTC, so the expected dates do not depend on the machine. The
 * texts come partly from a store, so much of the code here deals with input that cannot be read:
 * the text reader answers -1 and the binary reader an empty optional.
 */
#include "foundation/time/TimeUtility.h"

#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "support/PlatformTest.h"

#include <cmath>
#include <random>

namespace plink {
namespace {

using TimeUtilityTest = EngineTest;

constexpr int kHour = 3600;

TEST_F(TimeUtilityTest, DatesAreLocal) {
    // Noon in UTC is one in the morning of the next day here.
    Clock::Simulate(kStartUnixSeconds, 13 * kHour);
    const std::string today = TimeUtility::GetUnixTimeStampToDate(TimeUtility::GetCurrentUnixTimestamp(), 0);
    EXPECT_EQ(today, "03/03/2026");
    // Dates put the month first, and the second argument shifts by days: 29 days after the local
    // March 3 is April 1.
    EXPECT_EQ(TimeUtility::GetUnixTimeStampToDate(kStartUnixSeconds, 29), "04/01/2026");
    // The fraction of a second is dropped, and three days back from March 3 leads to February 28,
    // still at one o'clock.
    EXPECT_EQ(TimeUtility::GetUnixTimeStampToDateTime(kStartUnixSeconds + 0.9, -3), (CivilTime{2026, 2, 28, 1}));
    // It is one o'clock here, so the local midnight lies one hour before the start.
    EXPECT_EQ(TimeUtility::GetCurrentUnixTimestampByDateTime(today + " 00:00:00"), kStartUnixSeconds - kHour);
    EXPECT_EQ(TimeUtility::GetCurrentUnixTimestampByDateTime("3/3/2026 1:0:5"), kStartUnixSeconds + 5);
}

TEST_F(TimeUtilityTest, RefusesDateTextsThatAreMisshapenOrImpossible) {
    // Covers shape as well as range: missing seconds, a double space and a letter, then a month
    // 13, a February 29 outside a leap year, an hour 24 and a year 0. The day 257 would pass as 1
    // if it were cut to eight bits.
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
    // The half second survives the way through the text.
    EXPECT_EQ(TimeUtility::GetCurrentUnixTimestampDatetime().SecondsSince(*then), 90.5);
    // Of the two long numbers the first is the largest that fits into 64 signed bits, and the
    // second does not fit at all.
    for (const char* text : {"NoData", "", "-1", "9223372036854775807", "99999999999999999999"})
        EXPECT_FALSE(TimeUtility::GetDateTimeFromBinaryString(text)) << text;
}

// Both date texts come back from the device's store, which anything may have damaged.
TEST_F(TimeUtilityTest, TheDateReadersSurviveRandomBytes) {
    // The fixed seed makes a failure repeat itself with the same texts.
    std::mt19937 chance(3);
    // Starts from one of two valid texts and damages it in one to three places, mostly with
    // characters that such texts contain. Many results thus come close to valid ones, where pure
    // noise would be refused at once.
    const auto noise = [&] {
        constexpr std::string_view kLikely = "0123456789/: -+";
        std::string text = chance() % 2 ? "03/02/2026 10:20:30" : "5233041986427387904";
        for (int edits = 1 + chance() % 3; edits > 0; --edits) {
            // The place may be just past the end, where inserting still works but replacing does
            // not; in that case the text is cut short instead. The added 1 also keeps the modulo
            // from dividing by zero once the text is empty.
            const std::size_t at = chance() % (text.size() + 1);
            const char byte = chance() % 4 ? kLikely[chance() % kLikely.size()] : static_cast<char>(chance());
            if (chance() % 3 == 0)
                text.insert(at, 1, byte);
            else if (at < text.size())
                text[at] = byte;
            else
                text.resize(chance() % (text.size() + 1));
        }
        return text;
    };
    int dates = 0, binaries = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = noise();
        SCOPED_TRACE(testing::PrintToString(text));
        const double seconds = TimeUtility::GetCurrentUnixTimestampByDateTime(text);
        if (seconds != -1.0) {
            ++dates;
            ASSERT_TRUE(std::isfinite(seconds));
            // The date that the game writes for that moment reads back as the midnight before it.
            const double midnight = TimeUtility::GetCurrentUnixTimestampByDateTime(
                TimeUtility::GetUnixTimeStampToDate(seconds, 0) + " 00:00:00");
            // Both moments share one local date, so its midnight cannot come later; the next bound
            // leaves room for a day of 25 hours.
            ASSERT_LE(midnight, seconds);
            ASSERT_LT(seconds - midnight, 25.0 * kHour);
        }
        if (const std::optional<DateTime> date = TimeUtility::GetDateTimeFromBinaryString(text)) {
            ++binaries;
            // What was accepted must survive being written and read again, even if the damaged
            // text was spelled differently.
            const std::optional<DateTime> again = TimeUtility::GetDateTimeFromBinaryString(date->ToBinaryString());
            ASSERT_TRUE(again);
            ASSERT_EQ(*again, *date);
        }
    }
    // Without these counts the loop would also pass if the readers refused everything.
    EXPECT_GT(dates, 1000);
    EXPECT_GT(binaries, 1000);
}

TEST_F(TimeUtilityTest, WritesCountdowns) {
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(9), "0:09");
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(60), "1:00");
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(75), "1:15");
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(605), "10:05");
    // Minutes do not roll over into hours, so 4500 seconds stay 75 minutes, and a time below zero
    // is shown as zero.
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(4500), "75:00");
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(4510), "75:10");
    EXPECT_EQ(TimeUtility::TimeToMinSecFormat(-1), "0:00");
    // 3725 is 3600 + 120 + 5. The hours have at least two digits but may grow to three.
    EXPECT_EQ(TimeUtility::TimeToHourMinSecFormat(3725), "01:02:05");
    EXPECT_EQ(TimeUtility::TimeToHourMinSecFormat(360'000), "100:00:00");
}

TEST_F(TimeUtilityTest, SeasonsEndAtLocalMidnight) {
    Clock::Simulate(kStartUnixSeconds, 8 * kHour);
    const auto eventAt = [](const char* date) {
        return TimeUtility::GetLastEvent(TimeUtility::GetCurrentUnixTimestampByDateTime(date));
    };
    // The end belongs to the season: at midnight sharp it is still CHRISTMAS, and one second later
    // the next one holds. After the last date the answer is DEFAULT.
    EXPECT_EQ(eventAt("01/14/2019 00:00:00"), CurrentSeason::CHRISTMAS);
    EXPECT_EQ(eventAt("01/14/2019 00:00:01"), CurrentSeason::CHINESENEWYEAR);
    EXPECT_EQ(eventAt("03/11/2019 00:00:01"), CurrentSeason::DEFAULT);
}

// The pause handling and the offline earnings count the absence from the last save that the store holds.
class SecondsAwayTest : public PlatformTest {
protected:
    PlayerPreferenceInterface& m_Preferences = NewObject().Add<PlayerPreferenceInterface>();
};

TEST_F(SecondsAwayTest, RoundsHalvesToTheEvenSecondAndCountsAnUnreadableSaveTimeAsNever) {
    const double now = TimeUtility::GetCurrentUnixTimestamp();
    constexpr int kSince1970 = 1'772'452'800;
    // The two halves rule out other roundings: always up would make 2.5 a 3, and cutting off would
    // make 3.5 a 3. A save time 1.6 seconds ahead gives -2, and an unreadable one counts as 0, so
    // the whole time since 1970 comes out.
    const std::pair<std::string, int> cases[] = {
        {Strings::ToText(now - 2.5), 2},  {Strings::ToText(now - 3.5), 4}, {Strings::ToText(now - 10.4), 10},
        {Strings::ToText(now + 1.6), -2}, {"NoData", kSince1970},          {"", kSince1970},
    };
    for (const auto& [lastUpdated, secondsAway] : cases) {
        m_Preferences.SetLastUpdatedTimeStamp(lastUpdated);
        EXPECT_EQ(TimeUtility::GetSecondsAway(), secondsAway) << lastUpdated;
    }
}

} // namespace
} // namespace plink
