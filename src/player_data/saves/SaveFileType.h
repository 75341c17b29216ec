#pragma once

#include <array>

namespace plink {

// The kinds of saved data. Each is one step of the local save and one text object in the cloud.
enum class SaveFileType {
    USER,
    TROOPS,
    BUILDINGS,
    FACILITIES,
    BOOST,
    ACHIEVEMENTS,
    DAILYACHIEVEMENTS,
    CALENDAR,
    QUEST,
    SEASONAL_CURRENCY,
    SEASONAL_CALENDAR,
    PRESTIGE_CURRENCY,
    ISLAND_CUSTOMIZATION,
    PRESTIGE_FAC_LEVEL,
    ISLAND_HEAD_CUSTOMIZATION,
    COUNT
};

inline constexpr std::size_t kSaveFileTypeCount = static_cast<std::size_t>(SaveFileType::COUNT);

// Every kind, in order.
inline constexpr auto kSaveFileTypes = [] {
    std::array<SaveFileType, kSaveFileTypeCount> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = static_cast<SaveFileType>(i);
    return kinds;
}();

} // namespace plink
