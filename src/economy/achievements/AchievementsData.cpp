/*
 * Divides the running counter by the current stage's target, so 30 of 40 gives 0.75 and 50 of 40
 * gives 1.25. The cleared state is tested before any target is read.
 */
#include "economy/achievements/AchievementsData.h"

namespace plink {

float AchievementsData::GetCompletionPercentage() const {
    if (m_AllStagesCleared != 0)
        return m_AllStagesCleared == 1 ? -1.0f : 0.0f;
    if (CountsRudar())
        return m_RudarEarned.GetProgressRatio(m_TargetRudar[m_CategoryLevel]);
    if (m_AchievementProgress == 0)
        return 0.0f;
    return static_cast<float>(m_AchievementProgress) / static_cast<float>(m_AchievementTargetValue[m_CategoryLevel]);
}

} // namespace plink
