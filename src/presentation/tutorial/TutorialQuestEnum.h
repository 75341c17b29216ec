#pragma once

#include <optional>

namespace plink {

// The tutorial's states: each of its six quests is first running and then complete.
enum class TutorialQuestEnum {
    PHASE1_TUTORIALNOTSTARTED,
    PHASE1_QUEST0START,
    PHASE1_QUEST0END,
    PHASE1_QUEST1START,
    PHASE1_QUEST1END,
    PHASE1_QUEST2START,
    PHASE1_QUEST2END,
    PHASE1_QUEST3START,
    PHASE1_QUEST3END,
    PHASE1_QUEST4START,
    PHASE1_QUEST4END,
    PHASE1_QUEST5START,
    PHASE1_QUEST5END,
    PHASE1_TUTORIALEND
};

inline constexpr int kTutorialQuestCount = 6;

// Quests count from 0.
constexpr TutorialQuestEnum StartOfQuest(int quest) {
    return TutorialQuestEnum(2 * quest + 1);
}
constexpr TutorialQuestEnum EndOfQuest(int quest) {
    return TutorialQuestEnum(2 * quest + 2);
}

// None before the first quest and after the last.
constexpr std::optional<int> QuestOf(TutorialQuestEnum state) {
    if (state < StartOfQuest(0) || state > EndOfQuest(kTutorialQuestCount - 1))
        return std::nullopt;
    return (int(state) - 1) / 2;
}

constexpr bool IsQuestEnd(TutorialQuestEnum state) {
    return QuestOf(state) && state == EndOfQuest(*QuestOf(state));
}

} // namespace plink
