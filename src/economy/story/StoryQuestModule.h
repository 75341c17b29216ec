#pragma once

#include "economy/achievements/QuestProgress.h"
#include "economy/rewards/RewardTypeEnum.h"
#include "economy/story/PlinkBuildingType.h"

#include <optional>
#include <string>

namespace plink {

enum class StoryQuestCondition {
    HQLEVELREACHED,
    BUILDINGTYPEBUILT,
    PIRATES_EVENT_COMPLETED,
    TROOPTYPEBUILT,
    FACILITYLEVELREACHED,
    PRESTIGEDTIMES,
    NAMECHANGED
};

enum class PlinkTroopType { ANY, VARNPING_CHICK };

// One stage of a story line: a condition, the dialogues before and after it, and a reward.
struct StoryQuestModule {
    // What follows a dialogue of that type.
    static constexpr int kQuestAddedDialogue = 2;
    static constexpr int kQuestCompletedDialogue = 3;
    static constexpr int kRegistrationDialogue = 7;

    bool m_IsEndOfStory = false; // the closing stage, which never completes
    std::string m_SpriteIconName;
    std::string m_QuestNameLocalizationStringID;
    std::string m_QuestDescriptionLocalizationStringID;
    int m_StoryQuestIndexSlot = 0; // the line
    int m_QuestStage = 1;
    std::string m_StartStoryDialogue; // a dialogue's key; empty for none
    int m_StartDialogueType = kQuestAddedDialogue;
    std::string m_EndStoryDialogue;
    int m_EndDialogueType = kQuestCompletedDialogue;
    StoryQuestCondition m_QuestCompleteCondition = StoryQuestCondition::HQLEVELREACHED;
    int m_QuestCompleteRequiredValue = 1;
    PlinkBuildingType m_QuestConditionBuildingType = PlinkBuildingType::ANY;
    PlinkTroopType m_QuestConditionTroopType = PlinkTroopType::ANY;
    const StoryQuestModule* m_NextQuest = nullptr;
    RewardTypeEnum m_RewardType = RewardTypeEnum::RUDAR;
    int m_RewardQuantity = 2; // Gems, or taps' worth of Rudar

    bool IsQuestComplete() const;
    QuestProgress GetProgressionData() const;

    // Makes this the current stage of its line, and saves that.
    void RegisterStoryQuestToUserData() const;
    void PlayStartingDialogue() const;
    void PlayEndingDialogue() const;
    // Collecting a stage is these two, in this order.
    void CompleteQuestAndGetReward() const;
    void LoadNextQuest() const;

private:
    // None for a condition that cannot be counted.
    std::optional<int> GetConditionValue() const;
    void StoreStage(int stage) const;
};

} // namespace plink
