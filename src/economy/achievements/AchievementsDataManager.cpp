/*
 * Loads the all-time achievements, lays the stored progress over them and keeps both in step with
 * the progress events. Each change goes to the record in memory, to the preferences and to the
 * account's save data. The HUD is told that something can be collected once both it and the tables
 * are loaded, and again when a report leaves a stage complete.
 */
#include "economy/achievements/AchievementsDataManager.h"

#include "economy/Neighbours.h"
#include "economy/achievements/AchievementTables.h"
#include "engine/assets/Resources.h"
#include "foundation/GlobalEvents.h"
#include "player_data/saves/SaveText.h"

namespace plink {

using namespace economy;

void AchievementsDataManager::OnEnable() {
    using Self = AchievementsDataManager;
    RegisterInstance();
    GlobalEvents::OnAchievementProgress.Add(this, &Self::HandleAchievementProgress);
    GlobalEvents::OnAchievementProgressRudarEarned.Add(this, &Self::HandleAchievementRudarEarnedProgress);
    GlobalEvents::OnDailyAchievementProgress.Add(this, &Self::HandleDailyAchievementProgress);
    GlobalEvents::OnPlayerUIManagerLoaded.Add(this, &Self::HandlePlayerUIManagerLoaded);
    GlobalEvents::OnPlayerDataLoaded.Add(this, &Self::HandlePlayerDataLoaded);
    GlobalEvents::OnQuestProgress.Add(this, &Self::HandleQuestProgress);
    // Collecting a quest also counts as a step in the quest chain.
    GlobalEvents::OnQuestCollected.Add(this, &Self::UpdateQuestChain);
}

// Every subscription made in OnEnable needs its removal here, or an event would call a disabled
// manager.
void AchievementsDataManager::OnDisable() {
    GlobalEvents::OnAchievementProgress.RemoveAll(this);
    GlobalEvents::OnAchievementProgressRudarEarned.RemoveAll(this);
    GlobalEvents::OnDailyAchievementProgress.RemoveAll(this);
    GlobalEvents::OnPlayerUIManagerLoaded.RemoveAll(this);
    GlobalEvents::OnPlayerDataLoaded.RemoveAll(this);
    GlobalEvents::OnQuestProgress.RemoveAll(this);
    GlobalEvents::OnQuestCollected.RemoveAll(this);
}

void AchievementsDataManager::StartLoadingData() {
    LoadAchievementsData();
    LoadDailyAchievementsData();
    LoadQuestData();
    m_ResetDailyAchievement = false;
    GlobalEvents::SendAchievementsDataLoaded();
    // Whichever comes second, the tables or the HUD, updates the icons. This flag rises after the
    // event, so a HUD that loads during it is served by the check below and not twice.
    m_AchievementsDataLoaded = true;
    if (m_PlayerUIManagerLoaded)
        UpdateAchievementNotificationIcons();
}

void AchievementsDataManager::HandlePlayerUIManagerLoaded() {
    m_PlayerUIManagerLoaded = true;
    if (m_AchievementsDataLoaded)
        UpdateAchievementNotificationIcons();
}

void AchievementsDataManager::LoadAchievementsData() {
    const PlayerPreferenceInterface& stored = Preferences();
    m_AchievementsDict = AchievementTables::ParseAchievements(Resources::Require(m_AchievementsUnlockData));
    // A stored stage of 5 in a category with 4 stages becomes 3, the last index. The upper bound
    // is never negative, because the parser creates a category only together with a stage.
    for (auto& [id, category] : m_AchievementsDict) {
        // The stage indexes the lists, and a save may come from a table with more stages.
        category.m_CategoryLevel =
            std::clamp(stored.GetAchievementCategoryLevel(id), 0, category.m_AchievementCount - 1);
        // The counter is taken as stored, without a limit, since it runs on beyond the target of a
        // single stage.
        category.m_AchievementProgress = stored.GetAchievementProgress(id);
        category.m_AllStagesCleared = stored.GetAchievementAllStagesCleared(id);
        if (category.CountsRudar())
            category.m_RudarEarned = StoredNumber(stored.GetAchievementProgressRudarValue(id),
                                                  stored.GetAchievementProgressRudarExponent(id));
    }
}

bool AchievementsDataManager::ShouldActivateAllTimeNotification() const {
    // A category whose stages are all collected reports -1 and so never counts here.
    return std::ranges::any_of(m_AchievementsDict,
                               [](const auto& entry) { return entry.second.GetCompletionPercentage() >= 1.0f; });
}

void AchievementsDataManager::UpdateAchievementNotificationIcons() const {
    // One event covers all three kinds; the checks stop at the first that holds.
    if (ShouldActivateAllTimeNotification() || ShouldActivateDailyNotification() || ShouldActivateQuestNotification())
        GlobalEvents::SendAchievementCompleted();
}

void AchievementsDataManager::HandleAchievementProgress(const std::string& achievementCategoryID,
                                                        int progressIncrement) {
    AchievementsData* category = m_AchievementsDict.Find(achievementCategoryID);
    // Ids without a table entry are ignored, and Rudar has its own handler because its progress is
    // a big number.
    if (!category || category->CountsRudar())
        return;
    // With 12 stored, a report of 13 makes a level category 13, but a counting category 25.
    const bool isLevel = achievementCategoryID == "REACH_HQLEVEL" || achievementCategoryID.starts_with("FACILITY_");
    category->m_AchievementProgress = progressIncrement + (isLevel ? 0 : category->m_AchievementProgress);
    Preferences().SetAchievementProgress(achievementCategoryID, category->m_AchievementProgress);
    Account().SaveAchievement(*category, false);
    // This holds for every further report until the stage is collected, so the event can come
    // repeatedly.
    if (category->GetCompletionPercentage() >= 1.0f)
        GlobalEvents::SendAchievementCompleted();
}

// This runs with every payment, so it asks for no save.
void AchievementsDataManager::HandleAchievementRudarEarnedProgress(const std::string& achievementCategoryID,
                                                                   const PlinkNumber& rudarEarned) {
    AchievementsData* category = m_AchievementsDict.Find(achievementCategoryID);
    if (!category)
        return;
    category->m_RudarEarned += rudarEarned;
    // The number is stored as a text and an exponent, the same pair from which
    // LoadAchievementsData rebuilds it. Both parts must be written together, or the next load
    // would combine an old one with a new one.
    const std::string value = category->m_RudarEarned.GetValueString();
    const int exponent = category->m_RudarEarned.GetExponent();
    Preferences().SetAchievementProgressRudarValue(achievementCategoryID, value);
    Preferences().SetAchievementProgressRudarExponent(achievementCategoryID, exponent);

    // Saving any category writes every record, so this one must not lag behind.
    if (AchievementsSaveData* record = Account().m_UserData.m_AllAchievementsData.Find(achievementCategoryID)) {
        record->m_AchievementProgressRudarValue = value;
        record->m_AchievementProgressRudarExponent = exponent;
    }
}

} // namespace plink
