#pragma once

#include <string>

namespace plink {

// The player's saved progress in one of today's achievements.
struct DailyAchievementsSaveData {
    std::string m_AchievementID;
    int m_AchievementProgress = 0;
    int m_AchievementCleared = 0;
};

} // namespace plink
