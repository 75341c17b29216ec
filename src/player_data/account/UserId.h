#pragma once

#include <string_view>

namespace plink {

// Stands for "none" wherever a user id or a social id is stored or sent.
inline constexpr const char* kNoId = "-1";

// An id that was never stored reads as empty, which means the same as kNoId.
constexpr bool IsRealId(std::string_view id) {
    return !id.empty() && id != kNoId;
}

} // namespace plink
