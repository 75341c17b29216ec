#pragma once

#include "economy/achievements/AchievementsData.h"
#include "economy/achievements/DailyAchievementsData.h"
#include "economy/achievements/QuestData.h"
#include "player_data/account/RecordMap.h"

#include <string_view>

namespace plink {

// Reads the texts of the three comma-separated goal tables into records without progress, in the order of their rows.
// A row with too few fields is skipped, which is how the tables carry comments.
class AchievementTables {
public:
    static RecordMap<AchievementsData> ParseAchievements(std::string_view text);
    static RecordMap<DailyAchievementsData> ParseDailyAchievements(std::string_view text);
    static RecordMap<QuestData> ParseQuests(std::string_view text);
};

} // namespace plink
