/*
 * Tells the time from the calling thread's held time, else from the simulated clock, else from the
 * system. Conversions to and from local time use the system's zone or, while simulated, one fixed
 * offset. The simulated state is shared by all threads through atomics.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace plink {

namespace {

std::atomic<bool> s_Simulated = false;
std::atomic<double> s_SimulatedSeconds = 0.0;
std::atomic<int> s_SimulatedOffsetSeconds = 0;
// Only on the thread that holds it: the answers of other threads are signed with the true time.
thread_local std::optional<double> t_Held;

// January 2024 becomes month 0 of year 124. The -1 lets mktime find out whether daylight saving
// applies.
std::tm ToTm(const CivilTime& time) {
    return {.tm_sec = time.second,
            .tm_min = time.minute,
            .tm_hour = time.hour,
            .tm_mday = time.day,
            .tm_mon = time.month - 1,
            .tm_year = time.year - 1900,
            .tm_isdst = -1};
}

} // namespace

double Clock::UnixSeconds() {
    if (t_Held)
        return *t_Held;
    if (s_Simulated)
        return s_SimulatedSeconds;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffsetSeconds(std::int64_t atUnixSeconds) {
    if (s_Simulated)
        return s_SimulatedOffsetSeconds;
    const std::time_t moment = atUnixSeconds;
    std::tm local{};
    return localtime_r(&moment, &local) ? int(local.tm_gmtoff) : 0;
}

CivilTime Clock::LocalNow() {
    // Rounds down before 1970 as well: -0.5 belongs to second -1, where a plain cast would give 0.
    return ToLocal(std::int64_t(std::floor(UnixSeconds())));
}

CivilTime Clock::ToLocal(std::int64_t unixSeconds) {
    // Shifts the moment and reads it as UTC: with an offset of 3600, second 0 shows as 01:00.
    return ToUtc(unixSeconds + UtcOffsetSeconds(unixSeconds));
}

CivilTime Clock::ToUtc(std::int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm utc{};
    if (!gmtime_r(&moment, &utc))
        return {};
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

std::int64_t Clock::FromLocal(const CivilTime& time) {
    if (s_Simulated)
        return FromUtc(time) - s_SimulatedOffsetSeconds;
    // A copy, because mktime writes to it. Fields out of range carry over, so January 32 is read
    // as February 1.
    std::tm local = ToTm(time);
    return std::mktime(&local);
}

std::int64_t Clock::FromUtc(const CivilTime& time) {
    std::tm utc = ToTm(time);
    return timegm(&utc);
}

void Clock::Simulate(double unixSeconds, int utcOffsetSeconds) {
    s_SimulatedSeconds = unixSeconds;
    s_SimulatedOffsetSeconds = utcOffsetSeconds;
    // Set last, so that a thread which sees the clock become simulated also sees its time and
    // offset.
    s_Simulated = true;
}

bool Clock::IsSimulated() {
    return s_Simulated;
}

void Clock::Advance(double seconds) {
    s_SimulatedSeconds += seconds;
}

void Clock::Hold(double unixSeconds) {
    // A held time stands still, even when Advance moves the simulated clock.
    t_Held = unixSeconds;
}

void Clock::Release() {
    t_Held.reset();
}

} // namespace plink
