#pragma once

#include <string>

namespace plink {

// How often the player has completed one repeatable quest.
struct QuestSaveData {
    std::string m_QuestID;
    int m_QuestTimesCompleted = 0;
};

} // namespace plink
