#pragma once

#include "economy/shops/CurrentSeason.h"
#include "engine/core/Clock.h"
#include "foundation/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace plink {

// Dates, timestamps and countdown texts. Stored times are Unix seconds; calendar days and date texts are in the
// device's local time. A date text is "01/14/2019 00:00:00", and its first half alone is a short date.
class TimeUtility {
public:
    static constexpr CivilTime kChristmasEndDate{2019, 1, 14};
    static constexpr CivilTime kChineseNewYearEndDate{2019, 3, 11};

    static double GetCurrentUnixTimestamp();
    static int GetCurrentTimeStampInSeconds();
    static DateTime GetCurrentUnixTimestampDatetime();
    // Reads what DateTime::ToBinaryString wrote. Treat none as a time that was never stored.
    static std::optional<DateTime> GetDateTimeFromBinaryString(std::string_view stringDateTime);

    // The Unix seconds of a date text; -1 for any other text and for a date that does not exist.
    static double GetCurrentUnixTimestampByDateTime(std::string_view datetimeStr);
    // The local date and time, that many times 24 hours after the timestamp.
    static CivilTime GetUnixTimeStampToDateTime(double unixTimeStamp, int dayOffset = 0);
    // The short date, that many calendar days after the timestamp.
    static std::string GetUnixTimeStampToDate(double unixTimestamp, int dayOffset = 0);
    static std::string ToShortDateText(const CivilTime& time);
    static std::string ToDateText(const CivilTime& time);

    // When the player was last saved; 0 if never.
    static double GetLastUpdatedTimestamp();
    // The whole seconds since then.
    static int GetSecondsAway();

    // "75:00" and "01:15:00". A countdown that has run out shows zero.
    static std::string TimeToMinSecFormat(int seconds);
    static std::string TimeToHourMinSecFormat(int seconds);

    // The seasonal event that was running at that time.
    static CurrentSeason GetLastEvent(double lastCloudSavedTimestamp);
};

} // namespace plink
