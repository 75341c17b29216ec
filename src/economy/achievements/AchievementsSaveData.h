#pragma once

#include <string>

namespace plink {

// The player's saved progress in one all-time achievement category.
struct AchievementsSaveData {
    std::string m_AchievementCategoryID;
    int m_AchievementCategoryLevel = 0;
    int m_AchievementProgress = 0;
    std::string m_AchievementProgressRudarValue = "0"; // with the exponent, the stored form of a PlinkNumber
    int m_AchievementProgressRudarExponent = 0;
    int m_AllStagesCleared = 0;
};

} // namespace plink
