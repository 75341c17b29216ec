/*
 * Keeps the daily goals and moves them on to a new day at local midnight. Their definitions come
 * from a table and their progress from the preferences; each change of progress is written to the
 * dictionary, the preferences and the account. A routine ticks once a second, counts play time and
 * runs down the seconds to midnight. At zero it waits for the achievements screen to close, then
 * resets and reloads the goals. A day that changed between sessions is caught when the player data
 * has loaded, before the routine starts.
 */
#include "economy/achievements/AchievementsDataManager.h"

#include "economy/Neighbours.h"
#include "economy/achievements/AchievementTables.h"
#include "economy/calendar/LocalDay.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Strings.h"
#include "foundation/time/TimeUtility.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Transition_Interface.h"
#include "player_data/preferences/PlayerPreference.h"
#include "screens/achievements/UI_QuestButton.h"

namespace plink {

using namespace economy;

namespace {

// Progress is read from the entry but the cleared mark from the preferences, so a change to
// m_Cleared alone does not alter the answer.
bool CanBeCollected(const DailyAchievementsData& daily) {
    return daily.m_AchievementProgress >= daily.m_AchievementTargetValue &&
           Preferences().GetDailyAchievementCleared(daily.m_AchievementID) == 0;
}

bool IsAchievementsScreenOpen() {
    return UI_Transition_Interface::HasInstance() && UI_Transition_Interface::Instance()->m_AchievementsNew;
}

// Yesterday's dailies can no longer be collected, so the HUD's marks must not call for them.
void RefreshHudMarks() {
    if (!PlayerUIManager::HasInstance())
        return;
    PlayerUIManager& hud = *PlayerUIManager::Instance();
    if (PlayerPreference::IsTutorialFinished())
        hud.HandleAchievementClosed();
    if (hud.m_DailyButton)
        hud.m_DailyButton->Get<UI_QuestButton>()->CheckQuestProgress();
}

// Negative once the moment has passed; CountSecond relies on this being allowed.
int SecondsUntil(double unixSeconds) {
    return RoundToInt(unixSeconds - TimeUtility::GetCurrentUnixTimestamp());
}

} // namespace

void AchievementsDataManager::LoadDailyAchievementsData() {
    m_DailyAchievementsDict =
        AchievementTables::ParseDailyAchievements(Resources::Require(m_DailyAchievementsUnlockData));
    // The table gives only the definitions, so today's stored values are laid over them after
    // every parse.
    for (auto& [id, daily] : m_DailyAchievementsDict) {
        daily.m_AchievementProgress = Preferences().GetDailyAchievementProgress(id);
        daily.m_Cleared = Preferences().GetDailyAchievementCleared(id);
    }
}

bool AchievementsDataManager::ShouldActivateDailyNotification() const {
    return std::ranges::any_of(m_DailyAchievementsDict, [](const auto& entry) { return CanBeCollected(entry.second); });
}

void AchievementsDataManager::HandleDailyAchievementProgress(const std::string& achievementID) {
    DailyAchievementsData* daily = m_DailyAchievementsDict.Find(achievementID);
    if (!daily)
        return;
    // Taking the minimum before adding one holds the result at the target: with a target of 5,
    // progress 2 becomes 3 and progress 5 becomes min(5, 4) + 1 = 5.
    daily->m_AchievementProgress = std::min(daily->m_AchievementProgress, daily->m_AchievementTargetValue - 1) + 1;
    // Progress stays at the target, so further calls send this event again until the goal is
    // marked as cleared.
    if (CanBeCollected(*daily))
        GlobalEvents::SendDailyAchievementCompleted();
    Preferences().SetDailyAchievementProgress(achievementID, daily->m_AchievementProgress);
    Account().SaveDailyAchievement(*daily, false);
    // This goal advances when another daily is collected, so its progress is also announced as a
    // collection.
    if (achievementID == DailyAchievementsData::kAllOthers)
        GlobalEvents::SendDailyAchievementCollected();
}

// --- The new day

void AchievementsDataManager::HandlePlayerDataLoaded(UserData& /*myData*/) {
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->AddDailyHotButton();
    // With false this only raises the flag and sets the countdown. The reset has to come before
    // StartTimer, which takes the seconds already played from the preferences and would otherwise
    // carry over yesterday's.
    CheckTimestamps(false);
    if (m_ResetDailyAchievement)
        StartNewDay();
    StartTimer();
}

// The stored date moves to today as soon as the flag is raised, so a second check on the same day
// does not raise it again. With reinitialise set, the new day starts whatever the flag says.
void AchievementsDataManager::CheckTimestamps(bool reinitialise) {
    if (LocalDay::IsBeforeToday(Preferences().GetLastDailyAchievementDate())) {
        m_ResetDailyAchievement = true;
        Preferences().SetLastDailyAchievementDate(LocalDay::Today());
    }
    const double nextMidnight = LocalDay::Midnight(LocalDay::Tomorrow());
    Preferences().SetDailyAchievementResetTimestamp(Strings::ToText(nextMidnight));
    m_SecondsToResetDailyAchievements = SecondsUntil(nextMidnight);
    if (reinitialise) {
        // The reset writes its zeros to the preferences first, because the reload rebuilds the
        // dictionary from them.
        StartNewDay();
        LoadDailyAchievementsData();
    }
}

void AchievementsDataManager::StartNewDay() {
    m_ResetDailyAchievement = false;
    ResetDailyAchievements();
    ResetQuestChain();
}

void AchievementsDataManager::ResetDailyAchievements() {
    for (auto& [id, daily] : m_DailyAchievementsDict) {
        daily.m_AchievementProgress = 0;
        daily.m_Cleared = 0;
        Preferences().SetDailyAchievementProgress(id, 0);
        Preferences().SetDailyAchievementCleared(id, 0);
        Account().SaveDailyAchievement(daily, false);
    }
    // This counter is separate from the goal's own progress and must restart with it, or
    // CountSecond would stop early on the new day.
    m_SecondsInGame = 0;
    // Does nothing if the timer already runs. Otherwise it reads back the zero stored in the loop
    // above.
    StartTimer();
}

// --- The timer

void AchievementsDataManager::OnLeaveApplication(bool inFocus) {
    // Acts only on the return to the application. The countdown goes by ticks, not by the clock,
    // so it is worked out again from the stored midnight.
    if (!inFocus)
        return;
    if (const auto resetTime = Strings::ParseDouble(Preferences().GetDailyAchievementResetTimestamp()))
        m_SecondsToResetDailyAchievements = SecondsUntil(*resetTime);
}

void AchievementsDataManager::StartTimer() {
    // The exchange sets the flag and returns its old value, so only the first call starts a
    // routine. A second one would count every second twice.
    if (std::exchange(m_AchievementTimerStarted, true))
        return;
    m_SecondsInGame = Preferences().GetDailyAchievementProgress(DailyAchievementsData::kTimeSpent);
    StartRoutine(TimerRoutine());
}

Routine AchievementsDataManager::TimerRoutine() {
    // Each wait ends a little late; aiming at whole seconds from the start keeps that from adding up over a day.
    for (double due = Time::SinceStart() + 1.0;; due += 1.0) {
        // If the wait for 10.0 ends at 10.02, the next one aims at 11.0 and lasts 0.98 seconds.
        co_await Seconds(static_cast<float>(due - Time::SinceStart()));
        // Until the player is ready, neither the play time nor the countdown moves.
        if (IsPlayerReady())
            CountSecond();
    }
}

void AchievementsDataManager::CountSecond() {
    const DailyAchievementsData* timeSpent = m_DailyAchievementsDict.Find(DailyAchievementsData::kTimeSpent);
    // Counting stops at the target, so no more progress is sent for a goal that is already full.
    if (timeSpent && m_SecondsInGame < timeSpent->m_AchievementTargetValue) {
        ++m_SecondsInGame;
        GlobalEvents::SendDailyAchievementProgressEvent(DailyAchievementsData::kTimeSpent);
        GlobalEvents::SendDailyAchievementTimeSpentProgressEvent();
    }
    // Never goes below zero: 1 becomes 0, 0 stays 0, and the -30 left by a midnight that passed
    // while away becomes max(-30, 1) - 1 = 0, which starts the new day.
    m_SecondsToResetDailyAchievements = std::max(m_SecondsToResetDailyAchievements, 1) - 1;
    // The countdown stays at zero while the screen is open, so the flag keeps each further second
    // from starting another waiting routine.
    if (m_SecondsToResetDailyAchievements == 0 && !std::exchange(m_AchievementsCheckStarted, true))
        StartRoutine(CheckForAchievementsPanel());
    GlobalEvents::SendDailyAchievementTimerEvent();
}

// The new day waits until the screen has closed, so that no row changes under the player's finger.
Routine AchievementsDataManager::CheckForAchievementsPanel() {
    co_await Until([] { return !IsAchievementsScreenOpen(); });
    // Sets the countdown to the next midnight before the flag is lowered, and clears the progress
    // before the HUD reads it.
    CheckTimestamps(true);
    m_AchievementsCheckStarted = false;
    RefreshHudMarks();
}

} // namespace plink
