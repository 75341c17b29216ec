/*
 * Writes a quest's fields into one line of text for reading, separated by spaces and with one at
 * the end, the reward type and condition by name.
 */
#include "economy/achievements/QuestData.h"

#include "foundation/utilities/EnumNames.h"

namespace plink {

std::string QuestData::ToString() const {
    return Strings::Format(
        "{0} {1} {2} {3} {4} {5} {6} {7} {8} ", m_QuestID, m_QuestTitle, m_QuestDescription, m_QuestUnlockHQLevel,
        NameOf(m_QuestReward.m_Reward), m_QuestReward.m_Quantity, NameOf(m_QuestCompleteCondition.m_CompleteCondition),
        m_QuestCompleteCondition.m_SecondaryCompleteString, m_QuestCompleteCondition.m_RepeatableString);
}

} // namespace plink
