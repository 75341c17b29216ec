#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plink {

// The few values that go straight to the device's preference store, without the cache and queue of
// PlayerPreferenceInterface: the tutorial's progress, claimed mails, and the login and tap counters. A number that was
// never stored reads as 0.
class PlayerPreference {
public:
    // The stage of the first tutorial: 0 before it has begun, 6 once it is over.
    static int GetTutorialStarted() { return Get("start_tutorial"); }
    static void SetTutorialStarted(int stage) { Set("start_tutorial", stage); }
    static constexpr int kFinishedTutorialStage = 6;
    static bool IsTutorialFinished() { return GetTutorialStarted() >= kFinishedTutorialStage; }

    // --- One-time help panels and dialogues

    static int GetTutorialHQSeen() { return Get("tutorial_HQ_seen"); }
    static void SetTutorialHQSeen(int seen) { Set("tutorial_HQ_seen", seen); }
    static int GetTutorialFacilitiesSeen() { return Get("tutorial_facilities_seen"); }
    static void SetTutorialFacilitiesSeen(int seen) { Set("tutorial_facilities_seen", seen); }
    static int GetTutorialBuildingsSeen() { return Get("tutorial_buildings_seen"); }
    static void SetTutorialBuildingsSeen(int seen) { Set("tutorial_buildings_seen", seen); }
    static int GetTutorialTroopsSeen() { return Get("tutorial_troops_seen"); }
    static void SetTutorialTroopsSeen(int seen) { Set("tutorial_troops_seen", seen); }
    static int GetTutorialInventorySeen() { return Get("tutorial_inventory_seen"); }
    static void SetTutorialInventorySeen(int seen) { Set("tutorial_inventory_seen", seen); }
    static int GetContextualTutorialState(std::string_view id) { return Get(ContextualTutorialKey(id)); }
    static void SetContextualTutorialState(std::string_view id, int value) { Set(ContextualTutorialKey(id), value); }

    // --- Flags and counts of single screens

    static bool GetNameChanged() { return Get("ChangedName") == 1; }
    static void SetNameChanged(bool changed) { Set("ChangedName", changed); }
    static bool GetNotificationInventoryIcon() { return Get("notification_inventory") == 1; }
    static void SetNotificationInventoryIcon(bool isEnable) { Set("notification_inventory", isEnable); }
    static int GetPirateRareSpawnEncountersCompleted() { return Get("PirateRareSpawnEncountered"); }
    static void SetPirateRareSpawnEncountersCompleted(int count) { Set("PirateRareSpawnEncountered", count); }
    // Set as the pirates' first speech opens: a raid that is lost, or cut short by a reload, does not bring it again.
    static bool GetPirateFirstTimeDialogueSeen() { return Get("PirateFirstTimeDialogueSeen") == 1; }
    static void SetPirateFirstTimeDialogueSeen() { Set("PirateFirstTimeDialogueSeen", 1); }
    // 1 once reaching that achievement stage has been reported to analytics.
    static int GetAchievementReached(std::string_view stageId) { return Get(stageId); }
    static void SetAchievementReached(std::string_view stageId, int state) { Set(stageId, state); }

    // --- Mails whose rewards have been claimed

    // Adds one id to the list.
    static void SetClaimedMail(std::string_view mailId);
    // Adds them all with one write, however many.
    static void SetClaimedMail(std::span<const std::string> mailIds);
    // With nothing claimed, the list holds one empty id.
    static std::vector<std::string> GetClaimedMail();
    // The ids joined by ":".
    static std::string GetClaimedMailRaw();
    static void ResetClaimedMail();
    // The mails whose claim has gone to the cloud and is not yet paid, as a stored mail list; empty when none.
    static void SetClaimingMail(std::string_view mails);
    static std::string GetClaimingMail();

    // --- Counters for analytics

    static int GetLoginDay() { return Get("analytics_login_day"); }
    static void SetLoginDay(int dayOfMonth) { Set("analytics_login_day", dayOfMonth); }
    static int GetLoginMonth() { return Get("analytics_login_month"); }
    static void SetLoginMonth(int month) { Set("analytics_login_month", month); }
    // Each month of the local calendar has a count of its own.
    static int GetMonthlyLoginCount() { return Get(MonthlyLoginKey()); }
    static void SetMonthlyLoginCount(int count) { Set(MonthlyLoginKey(), count); }
    static int GetTotalLoginCount() { return Get("analytics_logincount_total"); }
    static void SetTotalLoginCount(int count) { Set("analytics_logincount_total", count); }
    static int GetTapsToday() { return Get("analytics_tapcount_today"); }
    static void SetTapsToday(int count) { Set("analytics_tapcount_today", count); }
    static int GetTotalTapCount() { return Get("analytics_tapcount_total"); }
    static void SetTotalTapCount(int count) { Set("analytics_tapcount_total", count); }

private:
    static int Get(std::string_view key);
    static void Set(std::string_view key, int value);
    static std::string ContextualTutorialKey(std::string_view id);
    static std::string MonthlyLoginKey();
};

} // namespace plink
