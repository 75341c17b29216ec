#pragma once

#include <string>

namespace plink {

enum class AdsType;

// The game's one door to the analytics service: a function for each kind of event. It only sends; nothing depends on
// the service's answer. Events carry the player's id, which is "-1" while there is no player.
class Halyard_AnalyticsInterface {
public:
    // These five send nothing while there is no player store.
    static void StartGame();
    static void ReturnToGame();
    // Also reports the session's taps and starts counting them anew.
    static void InterruptGame();
    static void TapsPerSession(int tapCount);
    static void TapsPerDay(int tapCount);

    static void NewUser();
    static void MonthlyLogin(int logincount);
    static void TotalLogin(int logincount);
    static void RecordLoadingTime(int timeTaken);
    static void LogError(const std::string& message);

    // Tap positions are not collected.
    static void TapPosition(float /*x*/, float /*y*/) {}
    // The type is "troop", "building", "facility" or "boost".
    static void PurchaseItem(const std::string& itemRef, const std::string& itemType);
    static void HQLevel(int whatLevel);
    static void AchievementGet(const std::string& achievementID);
    static void TutorialStageComplete(int stageCompleted);
    static void CalendarRewardCollected(int rewardDay, const std::string& dayCollected, int calendarId);
    static void SeasonalCalendarRewardCollected(int rewardDay, const std::string& dayCollected, int calendarId);

    static void RareSpawnEventStarted(int numberSpawned);
    static void RareSpawnedDestroyed();
    static void RareSpawnedEscaped();
    static void RareSpawnEventEnded(int numberSpawned, bool rareEventWon, int timeLeft);

    static void PrestigeTriggered(int prestigeDone, int sparksEarned);
    static void FacilityPrestigeUpgraded(int whichFac, int whichLevel);
    static void IslandSkinBought(int whichSkin, int sparksSpent);
    static void IslandHeadBought(int whichSkin, int sparksSpent);

    // These two carry no player id.
    static void WatchAd(AdsType type);
    static void ScreenshotPosted(const std::string& unitName);
};

} // namespace plink
