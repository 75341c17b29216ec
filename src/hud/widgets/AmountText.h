#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace plink {

// An amount of a currency or of things as the player reads it: decimal digits, never below zero. A count that came
// from a mail, a file or a sum that ran past the largest int can be negative, which no amount that is given, paid or
// owned ever is.
inline std::string AmountText(std::int64_t amount) {
    return std::to_string(std::max<std::int64_t>(amount, 0));
}

// The same after a multiplication sign, as rewards are counted.
inline std::string TimesAmountText(std::int64_t amount) {
    return "x" + AmountText(amount);
}

} // namespace plink
