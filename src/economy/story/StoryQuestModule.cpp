/*
 * Measures the progress of a story stage and moves the player along its line. Each condition is
 * reduced to one integer, or to none where it cannot be counted, and both completion and the
 * progress display are worked out from it. To collect a stage, CompleteQuestAndGetReward stores
 * the next number and pays the reward, and LoadNextQuest then opens the following stage.
 */
#include "economy/story/StoryQuestModule.h"

#include "economy/Neighbours.h"
#include "economy/income/RudarGenerationManager.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "player_data/preferences/PlayerPreference.h"
#include "presentation/dialogue/OpenDialogue.h"

namespace plink {

using namespace economy;

namespace {

std::optional<int> CountBuildings(const UserData& player, PlinkBuildingType type) {
    switch (type) {
    case PlinkBuildingType::ANY:
        return player.GetNumberOfBuildingsOwned();
    case PlinkBuildingType::TOWERS:
        return player.GetNumberOfTowersOwned();
    case PlinkBuildingType::SILO_VAZI:
        return player.GetNumberOfVaziStorageOwned();
    case PlinkBuildingType::TROOPS:
        Logging::LogError("[StoryQuestModule][IsQuestComplete] Cannot check troops building type yet.");
        return std::nullopt;
    // The five tree types end up here, and so would any type added to the enum without a case of
    // its own.
    default:
        return player.GetNumberOfTrees(type);
    }
}

} // namespace

std::optional<int> StoryQuestModule::GetConditionValue() const {
    const UserData& player = Account().m_UserData;
    switch (m_QuestCompleteCondition) {
    case StoryQuestCondition::HQLEVELREACHED:
        return player.m_Level;
    case StoryQuestCondition::BUILDINGTYPEBUILT:
        return CountBuildings(player, m_QuestConditionBuildingType);
    case StoryQuestCondition::PIRATES_EVENT_COMPLETED:
        return Preferences().GetAchievementProgress("PIRATE_EVENTCLEAR");
    case StoryQuestCondition::TROOPTYPEBUILT:
        if (m_QuestConditionTroopType == PlinkTroopType::VARNPING_CHICK)
            return player.GetSpecificTroopOwnedCount("PLK_TROOP_VARN_CHICK_01");
        return player.GetNumberOfTroopsOwned();
    case StoryQuestCondition::FACILITYLEVELREACHED:
        return Account().GetTotalFacilitylevel();
    case StoryQuestCondition::PRESTIGEDTIMES:
        return Preferences().GetNumberOfPrestigeDone();
    case StoryQuestCondition::NAMECHANGED:
        return PlayerPreference::GetNameChanged() ? 1 : 0;
    }
    return std::nullopt;
}

bool StoryQuestModule::IsQuestComplete() const {
    // An empty optional compares as less than any number, so a condition without a value is never
    // met, even if the required value is 0.
    return !m_IsEndOfStory && GetConditionValue() >= m_QuestCompleteRequiredValue;
}

QuestProgress StoryQuestModule::GetProgressionData() const {
    const std::optional<int> value = GetConditionValue();
    if (!value)
        return {0.0f, "", std::to_string(m_QuestCompleteRequiredValue)};
    QuestProgress progress = QuestProgress::OfCount(*value, m_QuestCompleteRequiredValue);
    // The value is 0 or 1 here and serves as the ratio itself, whatever the required value says.
    if (m_QuestCompleteCondition == StoryQuestCondition::NAMECHANGED)
        progress.progressRatio = static_cast<float>(*value);
    return progress;
}

void StoryQuestModule::StoreStage(int stage) const {
    std::vector<int>& stages = Account().m_UserData.m_CurrentActiveStoryQuests;
    // Slot 3 with a list of two entries grows it to four. The entries added are 0, which marks
    // their lines as not begun.
    if (std::ssize(stages) <= m_StoryQuestIndexSlot)
        stages.resize(m_StoryQuestIndexSlot + 1);
    stages[m_StoryQuestIndexSlot] = stage;
    // The trigger rules read the stored stage, and must see this one before the save at the end of the frame.
    Preferences().SetCurrentStoryActiveQuestIndex(m_StoryQuestIndexSlot, stage);
    SaveNow(SaveFileType::QUEST);
}

void StoryQuestModule::RegisterStoryQuestToUserData() const {
    StoreStage(m_QuestStage);
}

void StoryQuestModule::PlayStartingDialogue() const {
    if (!m_StartStoryDialogue.empty())
        OpenDialogueWhenFree(m_StartStoryDialogue, m_StartDialogueType);
}

void StoryQuestModule::PlayEndingDialogue() const {
    if (!m_EndStoryDialogue.empty())
        OpenDialogueWhenFree(m_EndStoryDialogue, m_EndDialogueType);
}

void StoryQuestModule::CompleteQuestAndGetReward() const {
    PlayEndingDialogue();
    // The number moves on even if no stage follows. After the last of three stages it becomes 4,
    // which matches no stage, and IsLineFinished takes that as finished.
    StoreStage(m_QuestStage + 1);
    if (m_RewardType == RewardTypeEnum::GEMS) {
        Account().IncrementGems(m_RewardQuantity);
    } else if (m_RewardType == RewardTypeEnum::RUDAR) {
        const PlinkNumber& perTap = RudarGenerationManager::Instance()->GetFinalActiveRate();
        // The quantity counts taps at the rate in force when the reward is collected: 2 at a rate
        // of 50 adds 100 Rudar.
        Account().SetRudar(Account().GetRudar() + perTap * PlinkNumber(m_RewardQuantity));
        GlobalEvents::SendRudarChanged();
    }
}

void StoryQuestModule::LoadNextQuest() const {
    if (!m_NextQuest)
        return;
    // LoadStoryLines numbers the next stage one higher, so this stores the number that
    // CompleteQuestAndGetReward has already stored.
    m_NextQuest->RegisterStoryQuestToUserData();
    m_NextQuest->PlayStartingDialogue();
}

} // namespace plink
