#pragma once

#include "economy/rewards/RewardTypeEnum.h"

#include <string>
#include <vector>

namespace plink {

// The login reward of one day of one calendar.
struct CalendarData {
    int m_CalendarId = 0;
    int m_Day = 0; // from 1
    RewardTypeEnum m_RewardType = RewardTypeEnum::NONE;
    std::string m_RewardUniqueId; // the technical name of a troop or building
    int m_RewardAmount = 0;

    // Reads a table row: calendar id, day, reward type, unique id, amount. Logs the first bad column and stops there.
    bool PopulateData(const std::vector<std::string>& columns);
};

} // namespace plink
