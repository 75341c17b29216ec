/*
 * Converts between Unix seconds, ticks and the stored binary form by way of the tick count at the
 * start of 1970. The object holds ticks alone: ToBinary adds the kind bits that FromBinary strips.
 */
#include "foundation/time/DateTime.h"

#include <cmath>

namespace plink {
namespace {

constexpr double kTicksPerSecond = 1e7;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;
constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;
constexpr std::int64_t kTicksMask = kUtcKind - 1;

} // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpochTicks + std::llround(seconds * kTicksPerSecond));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    // Clearing the top two bits leaves no negative number, so the upper limit is the one check
    // needed.
    const std::int64_t ticks = binary & kTicksMask;
    return ticks <= kLastTick ? std::optional(DateTime(ticks)) : std::nullopt;
}

double DateTime::ToUnixSeconds() const {
    return SecondsSince(DateTime(kUnixEpochTicks));
}

std::int64_t DateTime::ToBinary() const {
    return m_Ticks | kUtcKind;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(m_Ticks - earlier.m_Ticks) / kTicksPerSecond;
}

} // namespace plink
