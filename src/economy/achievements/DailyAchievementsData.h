#pragma once

#include <string>

namespace plink {

// One of the small goals that start again every local day, with today's progress.
struct DailyAchievementsData {
    std::string m_AchievementID;
    std::string m_AchievementTitle; // text id
    std::string m_AchievementDesc;  // text id
    int m_AchievementTargetValue = 0;
    int m_AchievementReward = 0; // Gems
    int m_AchievementProgress = 0;
    int m_Cleared = 0; // 1 once collected today
};

} // namespace plink
