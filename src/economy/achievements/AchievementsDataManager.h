#pragma once

#include "economy/achievements/AchievementsData.h"
#include "economy/achievements/DailyAchievementsData.h"
#include "economy/achievements/QuestChainStatus.h"
#include "economy/achievements/QuestData.h"
#include "foundation/Singleton.h"
#include "player_data/account/RecordMap.h"

namespace plink {

class UserData;

// Keeps the all-time achievements, the dailies, the quests and the quest chain up to date from the progress events
// that the rest of the game raises, and tells the HUD when something can be collected. The achievements screen does
// the collecting. At local midnight the dailies start again and the chain takes its daily step.
class AchievementsDataManager : public Singleton<AchievementsDataManager> {
public:
    RecordMap<AchievementsData>& GetAchievements() { return m_AchievementsDict; }
    RecordMap<DailyAchievementsData>& GetDailyAchievements() { return m_DailyAchievementsDict; }
    RecordMap<QuestData>& GetQuests() { return m_QuestDict; }

    // Reads the three tables and raises OnAchievementsDataLoaded.
    void StartLoadingData();
    // Each reads its table anew, with the progress that is stored; references to its records do not survive that.
    void LoadAchievementsData();
    void LoadDailyAchievementsData();
    void LoadQuestData();

    // Whether something of that kind can be collected. Story tasks count as quests.
    bool ShouldActivateAllTimeNotification() const;
    bool ShouldActivateDailyNotification() const;
    bool ShouldActivateQuestNotification() const;
    void UpdateAchievementNotificationIcons() const;

    // The HQ and facility categories take the value as their new level; the others add it.
    void HandleAchievementProgress(const std::string& achievementCategoryID, int progressIncrement);

    // --- The day (AchievementsDataManager_Daily.cpp)

    // Notes a new local date and restarts the countdown. Reinitialising starts the new day, whatever the date.
    void CheckTimestamps(bool reinitialise);
    void ResetDailyAchievements();

    // --- The quest chain (AchievementsDataManager_Quests.cpp)

    void HandleQuestChainUpdate(QuestChainUpdate updateType);
    // For the popup, once it has granted the reward that the player chose.
    void CollectQuestReward() { HandleQuestChainUpdate(QuestChainUpdate::COLLECT_REWARD); }
    void ResetQuestChain();

    // The tables' resource names.
    std::string m_AchievementsUnlockData;
    std::string m_DailyAchievementsUnlockData;
    std::string m_QuestUnlockData;
    // The days that the first, second, third and every later chain take.
    std::vector<int> m_QuestChainUnlockProgression{1, 2, 3, 5};

    RecordMap<AchievementsData> m_AchievementsDict;
    RecordMap<DailyAchievementsData> m_DailyAchievementsDict;
    RecordMap<QuestData> m_QuestDict;
    int m_SecondsToResetDailyAchievements = 86400;

private:
    void Initialise() override { ReportDuplicate(); }
    void OnEnable() override;
    void OnStart() override { StartLoadingData(); }
    void OnDisable() override;
    void OnPause(bool paused) override { OnLeaveApplication(!paused); }
    void OnFocus(bool focused) override { OnLeaveApplication(focused); }

    void HandlePlayerUIManagerLoaded();
    void HandleAchievementRudarEarnedProgress(const std::string& achievementCategoryID, const PlinkNumber& rudarEarned);

    void HandlePlayerDataLoaded(UserData& myData);
    void HandleDailyAchievementProgress(const std::string& achievementID);
    void OnLeaveApplication(bool inFocus);
    void StartNewDay();
    void StartTimer();
    Routine TimerRoutine();
    void CountSecond();
    Routine CheckForAchievementsPanel();

    void HandleQuestProgress();
    void UpdateQuestChain() { HandleQuestChainUpdate(QuestChainUpdate::QUEST_PROGRESS); }
    void StoreQuestChainRequiredNumber() const;

    int m_SecondsInGame = 0; // today's
    bool m_AchievementsDataLoaded = false;
    bool m_PlayerUIManagerLoaded = false;
    bool m_AchievementTimerStarted = false;
    bool m_ResetDailyAchievement = false;
    bool m_AchievementsCheckStarted = false;
};

} // namespace plink
