/*
 * Reads the clock and turns timestamps into local dates, texts and countdowns, and texts back into
 * timestamps. Parsing goes through ParseThreeInts and IsValid before a date reaches the clock's
 * conversion, so bad text ends as -1 or as none. The functions keep no state of their own; the
 * last save time comes from the player's preferences.
 */
#include "foundation/time/TimeUtility.h"

#include "engine/core/Math.h"
#include "foundation/text/Strings.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>

namespace plink {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kLastYear = 9999;
// The calendar's range, which keeps a damaged timestamp harmless.
constexpr double kFirstUnixSecond = -62'135'596'800.0;
constexpr double kLastUnixSecond = 253'402'300'799.0;

// Gives a result only for exactly three pieces that all read as integers; ranges are left to
// IsValid.
std::optional<std::array<int, 3>> ParseThreeInts(std::string_view text, std::string_view separator) {
    const std::vector<std::string_view> pieces = Strings::SplitViews(text, separator);
    std::array<int, 3> values{};
    if (pieces.size() != values.size())
        return std::nullopt;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<int> value = Strings::ParseInt(pieces[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return values;
}

bool IsValid(const CivilTime& time) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The range checks come first, so the calendar check sees only numbers that its types can
    // hold. That last check catches days a month lacks: 31 April passes the range of 1 to 31 and
    // fails at ok().
    return within(time.year, 1, kLastYear) && within(time.month, 1, 12) && within(time.day, 1, 31) &&
           (std::chrono::year(time.year) / time.month / time.day).ok() && within(time.hour, 0, 23) &&
           within(time.minute, 0, 59) && within(time.second, 0, 59);
}

} // namespace

double TimeUtility::GetCurrentUnixTimestamp() {
    return Clock::UnixSeconds();
}

int TimeUtility::GetCurrentTimeStampInSeconds() {
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // From January 2038 on, a 32-bit int stays at its largest value.
    return static_cast<int>(std::clamp<double>(Clock::UnixSeconds(), INT_MIN, INT_MAX));
}

DateTime TimeUtility::GetCurrentUnixTimestampDatetime() {
    return DateTime::FromUnixSeconds(Clock::UnixSeconds());
}

std::optional<DateTime> TimeUtility::GetDateTimeFromBinaryString(std::string_view stringDateTime) {
    const std::optional<std::int64_t> binary = Strings::ParseInt64(stringDateTime);
    return binary ? DateTime::FromBinary(*binary) : std::nullopt;
}

double TimeUtility::GetCurrentUnixTimestampByDateTime(std::string_view datetimeStr) {
    constexpr double kUnreadable = -1.0;
    const std::vector<std::string_view> halves = Strings::SplitViews(datetimeStr, " ");
    if (halves.size() != 2)
        return kUnreadable;
    const auto date = ParseThreeInts(halves[0], "/");
    const auto timeOfDay = ParseThreeInts(halves[1], ":");
    if (!date || !timeOfDay)
        return kUnreadable;

    // The text puts the month first, while CivilTime starts with the year, so the parts are named
    // here and reordered below.
    const auto [month, day, year] = *date;
    const auto [hour, minute, second] = *timeOfDay;
    const CivilTime time{year, month, day, hour, minute, second};
    return IsValid(time) ? static_cast<double>(Clock::FromLocal(time)) : kUnreadable;
}

CivilTime TimeUtility::GetUnixTimeStampToDateTime(double unixTimeStamp, int dayOffset) {
    // Rounds down rather than toward zero, so that half a second before 1970 becomes -1 and not 0.
    const double seconds = std::floor(unixTimeStamp) + static_cast<double>(dayOffset) * kSecondsPerDay;
    // The clamp must come before the cast, since a damaged timestamp may not fit into 64 bits.
    return Clock::ToLocal(static_cast<std::int64_t>(std::clamp(seconds, kFirstUnixSecond, kLastUnixSecond)));
}

std::string TimeUtility::GetUnixTimeStampToDate(double unixTimestamp, int dayOffset) {
    // Counts days on the calendar: where the clocks change, 24 hours on can be the same day or the day after tomorrow.
    const std::int64_t wallClock = Clock::FromUtc(GetUnixTimeStampToDateTime(unixTimestamp));
    // The local time was read as if it were UTC, where each day has 86400 seconds, so whole days
    // can be added without meeting a clock change. ToUtc then takes the sum apart in the same way.
    return ToShortDateText(Clock::ToUtc(wallClock + std::int64_t{dayOffset} * kSecondsPerDay));
}

std::string TimeUtility::ToShortDateText(const CivilTime& time) {
    return fmt::format("{:02}/{:02}/{:04}", time.month, time.day, time.year);
}

std::string TimeUtility::ToDateText(const CivilTime& time) {
    return fmt::format("{} {:02}:{:02}:{:02}", ToShortDateText(time), time.hour, time.minute, time.second);
}

double TimeUtility::GetLastUpdatedTimestamp() {
    return Strings::ParseDouble(PlayerPreferenceInterface::Instance()->GetLastUpdatedTimeStamp()).value_or(0.0);
}

// Without a readable save time this is the whole Unix time, as GetLastUpdatedTimestamp then gives
// 0.
int TimeUtility::GetSecondsAway() {
    return RoundToInt(GetCurrentUnixTimestamp() - GetLastUpdatedTimestamp());
}

std::string TimeUtility::TimeToMinSecFormat(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string TimeUtility::TimeToHourMinSecFormat(int seconds) {
    seconds = std::max(seconds, 0);
    // The remainder is taken before the division: 3725 seconds give 1 hour, 125 / 60 = 2 minutes
    // and 5 seconds, so "01:02:05". TimeToMinSecFormat does not split off hours and gives "62:05".
    return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                       seconds % kSecondsPerMinute);
}

CurrentSeason TimeUtility::GetLastEvent(double lastCloudSavedTimestamp) {
    const auto isAtOrBefore = [=](const CivilTime& end) {
        return lastCloudSavedTimestamp <= static_cast<double>(Clock::FromLocal(end));
    };
    // The earlier end date must be tested first, because a time before it is before the later one
    // too. A timestamp of 0 therefore counts as CHRISTMAS.
    if (isAtOrBefore(kChristmasEndDate))
        return CurrentSeason::CHRISTMAS;
    return isAtOrBefore(kChineseNewYearEndDate) ? CurrentSeason::CHINESENEWYEAR : CurrentSeason::DEFAULT;
}

} // namespace plink
