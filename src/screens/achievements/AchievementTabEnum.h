#pragma once

namespace plink {

// The tabs of the achievements screen.
enum class AchievementTabEnum { NONE = -1, DAILY, ALL_TIME, QUEST };

// The sub-tabs of its quest tab.
inline constexpr int kNormalQuestsSubTab = 0;
inline constexpr int kStoryQuestsSubTab = 1;

} // namespace plink
