#pragma once

#include <string_view>

namespace plink {

// Compares dotted versions such as "1.0.10" number by number; a missing number counts as 0. False when either cannot
// be read, so that a slip in a setting locks nobody out.
bool IsOlderVersion(std::string_view version, std::string_view other);

} // namespace plink
