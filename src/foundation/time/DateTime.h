#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace plink {

// A moment in UTC, counted in ticks of 100 ns since 1 January of the year 1. It is stored in a binary form: the ticks
// in the low 62 bits of a 64-bit integer and the kind of clock in the top two.
class DateTime {
public:
    static DateTime FromUnixSeconds(double seconds);
    // None when the ticks lie past the year 9999.
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    double ToUnixSeconds() const;
    std::int64_t ToBinary() const;
    std::string ToBinaryString() const { return std::to_string(ToBinary()); }
    // Negative when the other moment is the later one.
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks;
};

} // namespace plink
