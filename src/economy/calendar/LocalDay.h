#pragma once

#include <string>

namespace plink {

// The device's calendar days, as the short date texts in which the calendars and the dailies store them.
class LocalDay {
public:
    static std::string Today();
    static std::string Tomorrow();
    // The Unix seconds at which the day begins; -1 for a text that is not a date.
    static double Midnight(const std::string& shortDate);
    // Also true for a text that is empty or not a date.
    static bool IsBeforeToday(const std::string& shortDate) { return Midnight(shortDate) < Midnight(Today()); }
};

} // namespace plink
