#pragma once

namespace plink {

// Where the quest chain stands. The preference store and the quest save file hold it as its number.
enum class QuestChainStatus {
    QUESTCHAIN_WAITING_TO_COMPLETE,
    QUESTCHAIN_COMPLETED_TODAY,
    QUESTCHAIN_REWARD_READY,
    QUESTCHAIN_WAITING_FOR_RESET,
};

// What can happen to the quest chain.
enum class QuestChainUpdate { QUEST_PROGRESS, DAILY_RESET, COLLECT_REWARD };

} // namespace plink
