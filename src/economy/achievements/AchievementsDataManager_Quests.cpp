/*
 * Loads the repeatable quests, tells when one can be collected, and moves the quest chain through
 * its states. The chain's state lives in the preferences, not in the manager. A quest's progress
 * takes it from waiting to completed today, or to reward ready once enough days are reached;
 * claiming the reward makes it wait for the reset. ResetQuestChain, called by StartNewDay, brings
 * it back to waiting.
 */
#include "economy/achievements/AchievementsDataManager.h"

#include "economy/Neighbours.h"
#include "economy/achievements/AchievementTables.h"
#include "economy/achievements/QuestUtility.h"
#include "economy/story/StoryEventsManager.h"
#include "engine/assets/Resources.h"
#include "foundation/GlobalEvents.h"
#include "player_data/preferences/PlayerPreference.h"

namespace plink {

using namespace economy;
using enum QuestChainStatus;

namespace {

QuestChainStatus ChainStatus() {
    // The stored number is cast without a check, so the order of the enumerators is part of the
    // saved format.
    return static_cast<QuestChainStatus>(Preferences().GetQuestChainStatus());
}

void SetChainStatus(QuestChainStatus status) {
    Preferences().SetQuestChainStatus(static_cast<int>(status));
}

} // namespace

void AchievementsDataManager::LoadQuestData() {
    m_QuestDict = AchievementTables::ParseQuests(Resources::Require(m_QuestUnlockData));
    StoreQuestChainRequiredNumber();
}

bool AchievementsDataManager::ShouldActivateQuestNotification() const {
    if (!IsPlayerReady())
        return false;
    UserData& player = Account().m_UserData;
    for (const std::string& id : player.m_CurrentActiveQuests) {
        const QuestData* quest = m_QuestDict.Find(id);
        // An active id that the table does not hold is passed over. One complete quest is enough,
        // and if there is none the story tasks decide.
        if (quest && QuestUtility::GetQuestProgressData(*quest, player.GetQuestSaveData(id)).IsComplete())
            return true;
    }
    return StoryEventsManager::HasInstance() && StoryEventsManager::Instance()->IsAnyTaskComplete();
}

void AchievementsDataManager::HandleQuestProgress() {
    if (PlayerPreference::IsTutorialFinished() && ShouldActivateQuestNotification())
        GlobalEvents::SendQuestComplete();
}

void AchievementsDataManager::StoreQuestChainRequiredNumber() const {
    const int lastChain = static_cast<int>(m_QuestChainUnlockProgression.size()) - 1;
    // Past the end of the list the last entry goes on being used: with four entries and nine
    // chains completed, the index is 3. The list must hold at least one entry, since std::clamp
    // needs its bounds in order.
    const int chain = std::clamp(Preferences().GetQuestChainCompletedTotal(), 0, lastChain);
    Preferences().SetQuestChainRequiredNumber(m_QuestChainUnlockProgression[chain]);
}

void AchievementsDataManager::HandleQuestChainUpdate(QuestChainUpdate updateType) {
    PlayerPreferenceInterface& stored = Preferences();
    // Only the first quest progress of a day counts, because the status then leaves the waiting
    // state. With 3 days required, progress 1 becomes 2 and is completed for today, while progress
    // 2 becomes 3 and makes the reward ready.
    if (ChainStatus() == QUESTCHAIN_WAITING_TO_COMPLETE && updateType == QuestChainUpdate::QUEST_PROGRESS) {
        const int required = stored.GetQuestChainRequiredNumber();
        const int days = std::min(stored.GetQuestChainProgress() + 1, required);
        stored.SetQuestChainProgress(days);
        SetChainStatus(days < required ? QUESTCHAIN_COMPLETED_TODAY : QUESTCHAIN_REWARD_READY);
    } else if (ChainStatus() == QUESTCHAIN_REWARD_READY && updateType == QuestChainUpdate::COLLECT_REWARD) {
        stored.SetQuestChainRewardClaimed(1);
        SetChainStatus(QUESTCHAIN_WAITING_FOR_RESET);
    } else {
        // Every other pair of state and update, DAILY_RESET among them, changes nothing and so
        // needs neither a save nor a UI update.
        return;
    }
    Account().TriggerCloudSaveNow(SaveFileType::QUEST);
    GlobalEvents::SendQuestUIUpdate();
}

// A day without a quest loses nothing, and a reward that is ready waits for its claim.
void AchievementsDataManager::ResetQuestChain() {
    const QuestChainStatus status = ChainStatus();
    if (status != QUESTCHAIN_COMPLETED_TODAY && status != QUESTCHAIN_WAITING_FOR_RESET)
        return;
    StoreQuestChainRequiredNumber();
    Preferences().SetQuestChainRewardClaimed(0);
    // Only a claimed chain starts again from zero. One that stands at 2 of 3 days keeps its 2 and
    // waits for the next day's quest.
    if (status == QUESTCHAIN_WAITING_FOR_RESET)
        Preferences().SetQuestChainProgress(0);
    SetChainStatus(QUESTCHAIN_WAITING_TO_COMPLETE);
}

} // namespace plink
