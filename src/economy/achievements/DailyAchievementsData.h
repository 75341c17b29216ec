#pragma once

#include <string>

namespace plink {

// One of the small goals that start again every local day, with today's progress.
struct DailyAchievementsData {
    // The daily that counts seconds of play, and the one that counts the other dailies collected.
    static constexpr const char* kTimeSpent = "DAILYQUEST_005";
    static constexpr const char* kAllOthers = "DAILYQUEST_006";

    std::string m_AchievementID;
    std::string m_AchievementTitle; // text id
    std::string m_AchievementDesc;  // text id
    int m_AchievementTargetValue = 0;
    int m_AchievementReward = 0; // Gems
    int m_AchievementProgress = 0;
    int m_Cleared = 0; // 1 once collected today
};

} // namespace plink
