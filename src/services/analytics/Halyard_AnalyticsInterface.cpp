/*
 * Turns calls from the game into named events with parameters and passes them to the platform's
 * analytics. Each event goes out through Send, mostly by way of SendForUser, which puts the
 * player's id in front. The session functions share a start time: BeginSession sets it on a start
 * or a return, and InterruptGame measures from it. Times of day and day names come from the local
 * clock, session lengths from Unix seconds.
 */
#include "services/analytics/Halyard_AnalyticsInterface.h"

#include "economy/income/TappingManager.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/Platform.h"
#include "platform/services/Analytics.h"
#include "player_data/account/UserAccountManager.h"
#include "services/ads/AdsType.h"

#include <fmt/format.h>

#include <chrono>

namespace plink {
namespace {

constexpr double kSecondsPerMinute = 60.0;

// The time is empty until BeginSession first sets it, and a later start or return overwrites it.
struct Session {
    // When it was started or last resumed, in Unix seconds.
    std::optional<double> startTime;
};

// Big numbers report their errors here, and may be used with no engine running.
bool HasPlayer() {
    return Engine::Exists() && UserAccountManager::HasInstance();
}

AnalyticsParameters::value_type UserId() {
    return {"user_id", HasPlayer() ? UserAccountManager::Instance()->GetUID() : "-1"};
}

// An event that comes before the platform has started is dropped, not kept for later.
void Send(const std::string& event, const AnalyticsParameters& parameters) {
    if (Platform::IsStarted())
        Platform::GetAnalytics().Send(event, parameters);
}

// Most events begin with the player's id.
void SendForUser(const std::string& event, AnalyticsParameters parameters = {}) {
    // The list is taken by value because it is changed here: TapsPerDay, for one, sends user_id,
    // then day, then count.
    parameters.insert(parameters.begin(), UserId());
    Send(event, parameters);
}

// Both parts are padded to two digits, so five past seven in the morning is "07:05".
std::string ShortTimeNow() {
    const CivilTime now = Clock::LocalNow();
    return fmt::format("{:02}:{:02}", now.hour, now.minute);
}

// The names must begin with Sunday, because c_encoding counts from Sunday as 0: a Wednesday gives
// 3, and the fourth name. They stay English whatever the game's language.
std::string DayNameToday() {
    constexpr std::array kNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const CivilTime now = Clock::LocalNow();
    return kNames[std::chrono::weekday(std::chrono::year(now.year) / now.month / now.day).c_encoding()];
}

void BeginSession(const std::string& event, const std::string& timeKey) {
    if (!HasPlayer())
        return;
    // A return sets the start anew, so the time away is never part of a session's length.
    Local<Session>().startTime = Clock::UnixSeconds();
    Send(event, {{timeKey, ShortTimeNow()}, UserId()});
}

// The calendar and the day become part of the event's name: "seasonal_calendar" and 7 give
// "seasonal_calendar_reward_7_collected".
void SendCalendarReward(std::string_view calendar, int rewardDay, const std::string& dayCollected, int calendarId) {
    SendForUser(fmt::format("{}_reward_{}_collected", calendar, rewardDay),
                {{"day_collected", dayCollected}, {"calendar_id", calendarId}});
}

} // namespace

void Halyard_AnalyticsInterface::StartGame() {
    BeginSession("session_start", "start_time");
}

void Halyard_AnalyticsInterface::ReturnToGame() {
    BeginSession("session_return", "return_time");
}

void Halyard_AnalyticsInterface::InterruptGame() {
    if (!HasPlayer())
        return;
    const double now = Clock::UnixSeconds();
    // Without a recorded start the length is zero; with one 90 seconds ago it is 1.5 minutes.
    const double minutes = (now - Local<Session>().startTime.value_or(now)) / kSecondsPerMinute;
    // The exchange reads the taps and sets the counter to 0 in one step, so a later interrupt does
    // not report the same taps again.
    const int taps = TappingManager::HasInstance() ? std::exchange(TappingManager::Instance()->m_TapsPerSession, 0) : 0;
    Send("session_interrupt", {{"interrupt_time", ShortTimeNow()},
                               UserId(),
                               {"session_length", Strings::ToText(minutes)},
                               {"total_taps", taps}});
    // The number goes out a second time as an event of its own. It has to be the local copy, since
    // the counter is already 0.
    TapsPerSession(taps);
}

// The test is needed here because SendForUser alone would still send, with "-1" as the id.
void Halyard_AnalyticsInterface::TapsPerSession(int tapCount) {
    if (HasPlayer())
        SendForUser("taps_per_session", {{"count", tapCount}});
}

void Halyard_AnalyticsInterface::TapsPerDay(int tapCount) {
    if (HasPlayer())
        SendForUser("taps_per_day", {{"day", DayNameToday()}, {"count", tapCount}});
}

void Halyard_AnalyticsInterface::NewUser() {
    SendForUser("new_user");
}

// Month and year go as text without padding, March as "3", while the count goes as a number.
void Halyard_AnalyticsInterface::MonthlyLogin(int logincount) {
    const CivilTime now = Clock::LocalNow();
    SendForUser("monthly_login",
                {{"month", std::to_string(now.month)}, {"year", std::to_string(now.year)}, {"count", logincount}});
}

void Halyard_AnalyticsInterface::TotalLogin(int logincount) {
    SendForUser("total_login", {{"count", logincount}});
}

// The time is sent as text, unlike the counts of the login events.
void Halyard_AnalyticsInterface::RecordLoadingTime(int timeTaken) {
    SendForUser("loading_time", {{"time_taken", std::to_string(timeTaken)}});
}

// UserId falls back to "-1" without touching the account manager when no engine runs, so an error
// can be reported that early.
void Halyard_AnalyticsInterface::LogError(const std::string& message) {
    SendForUser("error", {{"error_message", message}});
}

// The type makes the event's name, "troop" giving "troopPurchase". Any type outside these four
// sends nothing, so an unexpected text cannot create a new event.
void Halyard_AnalyticsInterface::PurchaseItem(const std::string& itemRef, const std::string& itemType) {
    if (itemType == "troop" || itemType == "building" || itemType == "facility" || itemType == "boost")
        Send(itemType + "Purchase", {{"item_ref", itemRef}, UserId()});
}

void Halyard_AnalyticsInterface::HQLevel(int whatLevel) {
    SendForUser("hqlevel", {{"level", whatLevel}});
}

void Halyard_AnalyticsInterface::AchievementGet(const std::string& achievementID) {
    SendForUser("achievement_get", {{"achievementID", achievementID}});
}

// The number is part of the name, so each stage is a separate event: 3 gives
// "tutorial_stage_3_completed".
void Halyard_AnalyticsInterface::TutorialStageComplete(int stageCompleted) {
    SendForUser(fmt::format("tutorial_stage_{}_completed", stageCompleted));
}

void Halyard_AnalyticsInterface::CalendarRewardCollected(int rewardDay, const std::string& dayCollected,
                                                         int calendarId) {
    SendCalendarReward("calendar", rewardDay, dayCollected, calendarId);
}

void Halyard_AnalyticsInterface::SeasonalCalendarRewardCollected(int rewardDay, const std::string& dayCollected,
                                                                 int calendarId) {
    SendCalendarReward("seasonal_calendar", rewardDay, dayCollected, calendarId);
}

void Halyard_AnalyticsInterface::RareSpawnEventStarted(int numberSpawned) {
    SendForUser("rare_spawn_started", {{"number_spawned", numberSpawned}});
}

void Halyard_AnalyticsInterface::RareSpawnedDestroyed() {
    SendForUser("rare_spawn_destroyed");
}

void Halyard_AnalyticsInterface::RareSpawnedEscaped() {
    SendForUser("rare_spawn_escaped");
}

// The start, the two fates of a spawn and this end are separate events, and nothing here checks
// their order or ties them together.
void Halyard_AnalyticsInterface::RareSpawnEventEnded(int numberSpawned, bool rareEventWon, int timeLeft) {
    SendForUser("rare_spawn_ended",
                {{"number_spawned", numberSpawned}, {"rare_event_won", rareEventWon}, {"time_left", timeLeft}});
}

void Halyard_AnalyticsInterface::PrestigeTriggered(int prestigeDone, int sparksEarned) {
    SendForUser("prestige_triggered", {{"times_triggered", prestigeDone}, {"sparks_earned", sparksEarned}});
}

void Halyard_AnalyticsInterface::FacilityPrestigeUpgraded(int whichFac, int whichLevel) {
    SendForUser("prestige_upgrade", {{"facility_id", whichFac}, {"level", whichLevel}});
}

void Halyard_AnalyticsInterface::IslandSkinBought(int whichSkin, int sparksSpent) {
    SendForUser("island_skin_bought", {{"island_skin_id", whichSkin}, {"sparks_spent", sparksSpent}});
}

// The id goes out as "island_head_id", which keeps it apart from the skins although the parameter
// is named alike.
void Halyard_AnalyticsInterface::IslandHeadBought(int whichSkin, int sparksSpent) {
    SendForUser("island_head_bought", {{"island_head_id", whichSkin}, {"sparks_spent", sparksSpent}});
}

// The type is sent by name and not by number, so renaming an AdsType value changes what is
// reported.
void Halyard_AnalyticsInterface::WatchAd(AdsType type) {
    Send("watch_ad", {{"type", NameOf(type)}});
}

void Halyard_AnalyticsInterface::ScreenshotPosted(const std::string& unitName) {
    Send("screenshot", {{"unit_name", unitName}, {"time", ShortTimeNow()}});
}

} // namespace plink
