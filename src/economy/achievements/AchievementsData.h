#pragma once

#include "economy/rewards/RewardTypeEnum.h"
#include "foundation/numbers/PlinkNumber.h"

#include <string>
#include <vector>

namespace plink {

// One category of all-time achievements: its stages, in parallel lists, and the player's progress. The progress is one
// counter that runs on from stage to stage.
struct AchievementsData {
    // The one category that counts Rudar earned, in big numbers.
    static constexpr const char* kRudarCategory = "REACH_KOINAMOUNT";

    std::string m_AchievementCategoryID;
    std::vector<std::string> m_AchievementDesc;
    std::vector<int> m_AchievementTargetValue; // empty in the Rudar category
    std::vector<std::string> m_AchievementID;
    std::vector<int> m_AchievementReward;
    int m_AchievementCount = 0; // of stages
    int m_CategoryLevel = 0;    // the current stage, from 0; it stays on the last one
    int m_AchievementProgress = 0;
    int m_AllStagesCleared = 0;
    std::vector<PlinkNumber> m_TargetRudar; // only in the Rudar category
    PlinkNumber m_RudarEarned;
    std::vector<RewardTypeEnum> m_RewardType;
    std::vector<std::string> m_RewardItemID; // empty for Gems

    bool CountsRudar() const { return m_AchievementCategoryID == kRudarCategory; }
    // 1 or more when the current stage can be collected; -1 once every stage has been.
    float GetCompletionPercentage() const;
};

} // namespace plink
