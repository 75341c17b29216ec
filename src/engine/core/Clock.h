#pragma once

#include <cstdint>

namespace plink {

// A date and time of day on the calendar. Months and days count from 1.
struct CivilTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    bool operator==(const CivilTime&) const = default;
};

// The wall clock and the time zone. Both are the system's until Simulate is called. They belong to the process, so
// they carry on from one run of the engine to the next.
class Clock {
public:
    static double UnixSeconds();
    static int UtcOffsetSeconds(std::int64_t atUnixSeconds);

    static CivilTime LocalNow();
    static CivilTime ToLocal(std::int64_t unixSeconds);
    static CivilTime ToUtc(std::int64_t unixSeconds);
    static std::int64_t FromLocal(const CivilTime& time);
    static std::int64_t FromUtc(const CivilTime& time);

    // From here on the clock moves only with the engine's frames and with Advance.
    static void Simulate(double unixSeconds, int utcOffsetSeconds = 0);
    static bool IsSimulated();
    // Moves a simulated clock, backwards too; does nothing to the real one.
    static void Advance(double seconds);

    // Until Release, the calling thread reads this time from either clock. The engine tells of an absence that it
    // noticed only afterwards, from a frame that came late, at the moment when the frames stopped.
    static void Hold(double unixSeconds);
    static void Release();
};

} // namespace plink
