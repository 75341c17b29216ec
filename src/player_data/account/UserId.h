#pragma once

#include <string_view>

namespace plink {

// Stands for "none" wherever a user id or a social id is stored or sent.
inline constexpr const char* kNoId = "-1";

// An id that was never stored reads as empty, which means the same as kNoId.
constexpr bool IsRealId(std::string_view id) {
    return !id.empty() && id != kNoId;
}

// What the game puts before and after the number of each user id that it draws, the latter in DEVELOPMENT only.
inline constexpr std::string_view kUserIdPrefix = "AB";
inline constexpr std::string_view kDevelopmentUserIdSuffix = "DEV";

// Whether the id could have been drawn by the game: its prefix, a number of at most 19 digits, and perhaps the suffix.
constexpr bool IsUserIdShape(std::string_view id) {
    constexpr std::size_t kMostDigits = 19;
    if (!id.starts_with(kUserIdPrefix))
        return false;
    id.remove_prefix(kUserIdPrefix.size());
    if (id.ends_with(kDevelopmentUserIdSuffix))
        id.remove_suffix(kDevelopmentUserIdSuffix.size());
    return !id.empty() && id.size() <= kMostDigits && id.find_first_not_of("0123456789") == id.npos;
}

} // namespace plink
