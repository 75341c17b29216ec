#pragma once

#include "economy/rewards/RewardTypeEnum.h"

#include <string>

namespace plink {

enum class QuestCompleteCondition {
    HQ_LEVEL,
    BUILDING_BOUGHT_QTY,
    TROOP_BOUGHT_QTY,
    COMBINED_FAC_LEVEL,
    AKG_RATE,
    PKG_RATE
};

struct QuestComplete {
    QuestCompleteCondition m_CompleteCondition = QuestCompleteCondition::HQ_LEVEL;
    std::string m_SecondaryCompleteString; // the first target
    std::string m_RepeatableString;        // per completion: added to a count, multiplied onto a rate
};

struct QuestReward {
    RewardTypeEnum m_Reward = RewardTypeEnum::GEMS;
    int m_Quantity = 0;
};

// One repeatable quest of the quest table. Its target grows with every completion.
struct QuestData {
    std::string m_QuestID;
    std::string m_QuestTitle;       // text id
    std::string m_QuestDescription; // text id
    int m_QuestUnlockHQLevel = 0;
    QuestReward m_QuestReward;
    QuestComplete m_QuestCompleteCondition;

    std::string ToString() const;
};

} // namespace plink
