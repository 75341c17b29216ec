/*
 * Turns time away from the game into Rudar. OnLeaveApplication stamps the departure, and on the
 * return either shifts m_PaidUntil, reloads the game or calls GenerateOfflineRudar, which prices
 * the gap since m_PaidUntil and hands the amount to the welcome-back popup.
 * GeneratePassiveRudarOffline credits m_OfflineRudarEarned, and a watched advertisement leads
 * through a second popup to the same credit again. m_OfflineRudarConsumed guards that amount, so
 * that a new absence does not overwrite it while a popup still shows it.
 */
#include "economy/income/RudarGenerationManager.h"

#include "economy/Neighbours.h"
#include "economy/boosts/ActiveVaziRateBoost.h"
#include "economy/boosts/BoostDataContainer.h"
#include "economy/story/StoryEventsManager.h"
#include "foundation/Logging.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/time/TimeUtility.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/PopupQueue.h"
#include "platform/Platform.h"
#include "platform/services/LocalNotifications.h"
#include "services/ads/AdsManager.h"
#include "services/social/SocialNetworkManager.h"

#include <cmath>

namespace plink {

using namespace economy;

namespace {

// A shorter gap is marked as settled without a payment.
constexpr int kShortestPaidAbsenceSeconds = 10;
constexpr double kReloadAfterSeconds = 120.0;
// Finishing this story line gives the longest offline time outright.
constexpr int kStorageStoryLine = 1;

// 0 for a boost that is not running.
int RunSecondsLeft(const Handle<BoostDataContainer>& boost, double now) {
    // An empty handle gives 0, which lets callers dereference the handle whenever the result is
    // positive.
    if (!boost)
        return 0;
    const BoostType type = boost->m_BoostController->GetBoostType();
    if (Account().GetBoostLevel(type) < 1)
        return 0;
    return std::max(RoundToInt(Preferences().GetBoostActiveEndTimestamp(type) - now), 0);
}

int CurrentEffect(const BoostDataContainer& boost) {
    return boost.m_BoostController->GetBoostEffect(boost.m_BoostLevel);
}

} // namespace

int RudarGenerationManager::GetCurrentOfflineVaziGenerationMaxDuration() const {
    const Global_GameSettings& settings = Settings();
    if (StoryEventsManager::HasInstance() && StoryEventsManager::Instance()->IsLineFinished(kStorageStoryLine))
        return settings.m_Max_MaxOfflineVaziGeneration_ms;
    const std::int64_t storages = Account().m_UserData.GetNumberOfVaziStorageOwned();
    // The sum is made in 64 bits, since many storages could exceed an int; the maximum then brings
    // it back into range for the cast.
    const std::int64_t duration =
        settings.m_Base_MaxOfflineVaziGeneration_ms + storages * settings.m_Increment_MaxOfflineVaziGeneration_ms;
    return static_cast<int>(std::min<std::int64_t>(duration, settings.m_Max_MaxOfflineVaziGeneration_ms));
}

// A run counts for the part of the absence in which it went on: from the departure up to its end or the return. What
// is left of it at the return is paid as it runs on.
PlinkNumber RudarGenerationManager::GetOfflineAutoTapRudar(int secondsAway, double departure) const {
    // With 100 seconds away, 60 left of the auto-tap run and 20 of the rate boost, 40 seconds are
    // paid plain and 20 with the multiplier.
    const int tapSeconds = std::min(RunSecondsLeft(m_AutoTapButton, departure), secondsAway);
    if (tapSeconds < 1)
        return {};
    const PlinkNumber perTap = GetFinalActiveRateOffline();
    const auto tapsPerSecond = static_cast<float>(CurrentEffect(*m_AutoTapButton));
    const auto earnings = [&](int seconds, int multiplier) {
        // The multiplier scales the number of taps, not perTap, because GetFinalActiveRateOffline
        // is used for both parts. A fraction of a tap is rounded up in each part.
        const float taps = static_cast<float>(seconds) * tapsPerSecond * static_cast<float>(multiplier);
        return perTap * PlinkNumber(RoundToInt(std::ceil(taps)));
    };

    // Limited by tapSeconds, so a rate boost that outlasts the auto-taps adds nothing.
    const int boostedSeconds = std::min(RunSecondsLeft(m_ActiveVaziRateButton, departure), tapSeconds);
    PlinkNumber amount = earnings(tapSeconds - boostedSeconds, 1);
    if (boostedSeconds > 0)
        amount += earnings(boostedSeconds, ActiveVaziRateBoost::ToMultiplier(CurrentEffect(*m_ActiveVaziRateButton)));
    return amount;
}

void RudarGenerationManager::GenerateOfflineRudar() {
    if (!IsPlayerReady()) {
        Logging::LogError(
            "[VaziGenerationManager][GenerateOfflineRudar] Somehow being triggered before user account data is ready");
        return;
    }
    // Returning before m_PaidUntil moves keeps the time owed for a later call.
    if (!m_VaziRatesUpdated)
        return;

    const double now = TimeUtility::GetCurrentUnixTimestamp();
    // m_PaidUntil moves to now whatever follows, so the same gap cannot be paid twice. A clock set
    // back gives a negative gap, which the next test turns away.
    const int away = RoundToInt(now - std::exchange(m_PaidUntil, now));
    if (away < kShortestPaidAbsenceSeconds)
        return;
    const int seconds = std::min(away, GetCurrentOfflineVaziGenerationMaxDuration() / 1000);
    // The departure is rebuilt from the uncapped gap, as m_PaidUntil already holds the present. A
    // cap of 7200 seconds on a gap of 10000 thus pays the first 7200, and boosts are measured from
    // the real start.
    const PlinkNumber amount = GetOfflineAutoTapRudar(seconds, now - away) + GetPassiveRudar(PlinkNumber(seconds));
    if (amount == 0)
        return;

    // A popup that is still open keeps the amount that it shows, and this absence is paid beside it.
    if (!m_OfflineRudarConsumed) {
        IncrementRudar(amount, true);
        return;
    }
    m_OfflineRudarEarned = amount;
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->ShowOfflineRudarEarned(seconds, amount);
    else
        GeneratePassiveRudarOffline(false);
}

// For 500 earned, the first call credits 500; the call after the advertisement credits another 500
// but displays 1000, and only that one shows the floating text.
void RudarGenerationManager::GeneratePassiveRudarOffline(bool afterAds) {
    // The second payment is shown as the total of both.
    IncrementRudar(m_OfflineRudarEarned, m_OfflineRudarEarned * 2.0f, afterAds);
    m_OfflineRudarConsumed = true;
}

void RudarGenerationManager::WatchAds() {
    // The popup has closed, however the advertisement turns out.
    ResetRudarConsumed();
    if (AdsManager::HasInstance() && AdsManager::Instance()->IsAdReady()) {
        // Set before the advertisement is requested, so that a failure reported from within the
        // call would still clear it.
        m_WatchAds = true;
        AdsManager::Instance()->ShowRewardedAd(AdsType::OFFLINE_RUDAR, nullptr,
                                               {this, &RudarGenerationManager::HandleAdFailed});
    } else if (PlayerUIManager::HasInstance()) {
        PlayerUIManager::Instance()->ShowNoAdsPopup();
    }
}

void RudarGenerationManager::HandleAdFailed() {
    m_WatchAds = false;
    PlayerUIManager::Instance()->ShowAdsFailedPopup();
}

void RudarGenerationManager::HandleAdsWatched(int adType) {
    if (adType != static_cast<int>(AdsType::OFFLINE_RUDAR) || !m_WatchAds)
        return;
    // Cleared at once, so a repeated report of the same advertisement opens no second popup.
    m_WatchAds = false;
    // Until the claim, a further absence is credited directly and m_OfflineRudarEarned keeps the
    // amount that the claim pays.
    m_OfflineRudarConsumed = false;
    // Through the queue with the amount, so that a reload while it shows opens it again and the claim is not lost.
    PopupQueue::Show(kDoubledWelcomeBackKey, &RudarGenerationManager::OpenDoubledWelcomeBack, m_OfflineRudarEarned);
}

void RudarGenerationManager::OpenDoubledWelcomeBack(const PlinkNumber& rudarEarned) {
    if (!PlayerUIManager::HasInstance())
        return;
    // After a reload the manager is a new one, and learns again what its claim pays.
    m_OfflineRudarEarned = rudarEarned;
    m_OfflineRudarConsumed = false;
    // The doubled figure is only for display, since the opening popup has already credited the
    // first half.
    const std::string doubled = (rudarEarned * 2.0f).GetBigNumberFormat();
    PlayerUIManager::Instance()->CreateOfflineVaziGeneratedPopupOneButton(
        "UI/UIAssets/UI_POPUP_WELCOMEBACK", Global_Localisation::GetText("POPUP_WELCOME_TITLE"),
        Global_Localisation::GetText("POPUP_WELCOME_ADWATCHED", doubled),
        doubled + " " + Global_Localisation::GetText("RUDAR_NAME"), Global_Localisation::GetText("POPUP_WELCOME_CLAIM"),
        {this, [this] { GeneratePassiveRudarOffline(true); }}, false);
}

bool RudarGenerationManager::IsStartCountingAsAway() const {
    const bool showingAd = AdsManager::HasInstance() && AdsManager::Instance()->m_ShowingAd;
    const bool loggingIn = SocialNetworkManager::HasInstance() && SocialNetworkManager::Instance()->m_IsLoggingIn;
    const bool sharing = PlayerUIManager::HasInstance() && PlayerUIManager::Instance()->m_IsSharing;
    return !showingAd && !loggingIn && !sharing;
}

// Pause and focus come in pairs; only the first of each pair acts.
void RudarGenerationManager::OnLeaveApplication(bool focus) {
    if (std::exchange(m_IsAppActive, focus) == focus)
        return;
    if (focus)
        HandleReturning();
    else
        HandleLeaving();
}

void RudarGenerationManager::HandleLeaving() {
    // Stamped even when an advertisement, a login or sharing took the screen, because the return
    // needs the length of that gap too.
    m_TimestampAway = TimeUtility::GetCurrentUnixTimestamp();
    if (IsStartCountingAsAway() && IsPlayerReady())
        ScheduleRudarReadyNotification();
}

void RudarGenerationManager::HandleReturning() {
    // Taking the stamp out makes each departure count once. The first focus after a start finds
    // none and does nothing.
    const std::optional<double> leftAt = std::exchange(m_TimestampAway, std::nullopt);
    if (!leftAt)
        return;
    Platform::Notifications().Cancel(kRudarReadyNotificationID);

    const double now = TimeUtility::GetCurrentUnixTimestamp();
    // Tested before the reload limit, so a long advertisement does not reload the game. One of 30
    // seconds moves m_PaidUntil on by 30, and that time is not paid as an absence.
    if (!IsStartCountingAsAway())
        m_PaidUntil += now - *leftAt;
    else if (now - *leftAt >= kReloadAfterSeconds)
        Global_TransitionManager::Instance()->LoadLoadingScene(); // the next scene's manager pays
    else if (IsPlayerReady())
        GenerateOfflineRudar();
}

void RudarGenerationManager::ScheduleRudarReadyNotification() const {
    LocalNotification notification;
    notification.id = kRudarReadyNotificationID;
    // The notification is due when the paid time runs out: a cap of 7200000 ms gives a delay of
    // 7200 seconds. HandleReturning cancels it by the same id.
    const int capSeconds = GetCurrentOfflineVaziGenerationMaxDuration() / 1000;
    notification.delaySeconds = capSeconds;
    notification.title = Global_Localisation::GetText("PUSH_NOTIFICATION_RUDAR_READY_TITLE");
    notification.message = Global_Localisation::GetText("PUSH_NOTIFICATION_RUDAR_READY_TEXT");
    notification.ticker = notification.message;
    notification.smallIcon = "notify_icon_small";
    notification.colour = {255, 68, 68, 255};
    Platform::Notifications().Schedule(notification);
}

} // namespace plink
