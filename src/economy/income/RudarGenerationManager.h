#pragma once

#include "foundation/Singleton.h"
#include "foundation/numbers/PlinkNumber.h"

#include <optional>

namespace plink {

class ActiveRudarGenerator;
class BoostController;
class BoostDataContainer;
class PassiveRudarGenerator;
class UserData;

// Owns the Rudar per tap and per second, and is the one way in which earned Rudar reach the balance. Both rates are
// recomputed when something that they depend on changes, never for a tap or a tick. It also pays for absences, and
// reloads the game after a long one.
class RudarGenerationManager : public Singleton<RudarGenerationManager> {
public:
    // The id of the notification that tells of full coffers.
    static constexpr int kRudarReadyNotificationID = 1;
    // The popup queue's key for the popup whose claim pays the amount of a welcome back a second time.
    static constexpr const char* kDoubledWelcomeBackKey = "welcome back doubled";

    // --- Generators. They may register before the manager exists.

    static void AddActiveRudarGenerator(ActiveRudarGenerator& generator);
    static void RemoveActiveRudarGenerator(ActiveRudarGenerator& generator);
    static void AddPassiveVaziGenerator(PassiveRudarGenerator& generator);
    static void RemovePassiveVaziGenerator(PassiveRudarGenerator& generator);
    static int GetPassiveVaziGeneratorCount();

    // --- Rates. They mean something once the player, the facilities and the two lasting boosts have loaded.

    bool IsVaziRateUpdated() const { return m_VaziRatesUpdated; }
    // What a tap made now pays. A tap is made as the frame ends, so in the frame in which the rate boost's run ends,
    // which one that stalled may cover by seconds, it pays the plain rate, though the cached rate drops only when the
    // boost has been counted down.
    const PlinkNumber& GetFinalActiveRate() const;
    const PlinkNumber& GetFinalPassiveRate() const { return m_CachedPassiveRate; }
    PlinkNumber GetPassiveRudar(const PlinkNumber& seconds) const { return m_CachedPassiveRate * seconds; }
    void CacheActiveVaziRate();
    void CachePassiveVaziRate();
    void CacheBothVaziRates();

    bool IsAnyBoostActive() const;
    bool IsCurrentVaziRateBoosted() const;
    // The multiplier of the rate boost that was started last.
    int GetLastBoostedRateValueInt() const;
    PlinkNumber GetLastBoostedRateValue() const { return PlinkNumber(GetLastBoostedRateValueInt()); }

    // --- Payments

    // Pays one tap, or that many.
    void GenerateActiveRudar();
    void GenerateActiveRudar(const PlinkNumber& multiplier);
    // Pays taps that fell through this frame's seconds, the first raisedTaps of them while the rate boost raised the
    // rate per tap and the rest while it did not. The cached rate is right for all of them but in a frame in which
    // the rate boost began or ended, which a frame that stalled for seconds may cover.
    void GenerateActiveRudar(int taps, int raisedTaps);
    // Of the seconds of the clock that this frame covers, those from its start during which the rate boost ran.
    float GetRaisedRateSecondsThisFrame() const;
    void IncrementRudar(const PlinkNumber& amount, bool showFloatingText);
    void IncrementRudar(PlinkNumber actualAmount, const PlinkNumber& displayAmount, bool showFloatingText);

    // --- Absences (RudarGenerationManager_Offline.cpp)

    // The longest absence that is paid for, in milliseconds.
    int GetCurrentOfflineVaziGenerationMaxDuration() const;
    // What an automatic tap pays while the player is away.
    PlinkNumber GetFinalActiveRateOffline() const;
    // Works out what the time not yet paid for has earned, and hands that to the welcome-back popup.
    void GenerateOfflineRudar();
    void AddToOfflineRudar(const PlinkNumber& amount) { m_OfflineRudarEarned += amount; }
    void SetOfflineRudarEarned(const PlinkNumber& amount) { m_OfflineRudarEarned = amount; }
    // The popup credits the amount when it opens, and once more after an advertisement.
    void GeneratePassiveRudarOffline(bool afterAds);
    // The popup's two answers.
    void WatchAds();
    void ResetRudarConsumed() { m_OfflineRudarConsumed = true; }
    // False while an advertisement, a login or the share sheet has taken the screen.
    bool IsStartCountingAsAway() const;
    void OnLeaveApplication(bool focus);

    Handle<BoostDataContainer> m_AutoTapButton;
    Handle<BoostDataContainer> m_InstaRudarButton;
    Handle<BoostDataContainer> m_ActiveVaziRateButton;
    float m_RudarIncrementDelay = 1.0f; // seconds between passive payments
    // False while a popup shows the offline amount.
    bool m_OfflineRudarConsumed = true;

private:
    void Initialise() override { ReportDuplicate(); }
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPause(bool paused) override { OnLeaveApplication(!paused); }
    void OnFocus(bool focused) override { OnLeaveApplication(focused); }
    void OnQuit() override { OnLeaveApplication(false); }

    void HandlePlayerDataLoaded(UserData& data);
    void HandleFacilitiesLoaded();
    void HandleBoostDataLoaded(BoostController& boost);
    void HandleBoostStateChangeEvent(BoostController& /*boost*/) { CacheActiveVaziRate(); }
    void HandleAdsWatched(int adType);
    // The popup that tells of the doubled amount, which its claim pays.
    void OpenDoubledWelcomeBack(const PlinkNumber& rudarEarned);
    void HandleAdFailed();
    void StartEarningWhenReady();
    // One second's worth of the passive rate for each tick.
    void GeneratePassiveRudar(int ticks);
    static PlinkNumber SumActiveRates();
    // The Rudar per tap with or without the rate boost's multiplier.
    PlinkNumber ComputeActiveRate(bool isRaised) const;

    void HandleLeaving();
    void HandleReturning();
    void ScheduleRudarReadyNotification() const;
    PlinkNumber GetOfflineAutoTapRudar(int secondsAway, double departure) const;

    PlinkNumber m_CachedActiveRate;
    bool m_IsCachedActiveRateRaised = false;
    // The rate without the rate boost, while the cached one is raised.
    PlinkNumber m_CachedPlainActiveRate;
    PlinkNumber m_CachedPassiveRate;
    PlinkNumber m_OfflineRudarEarned;
    // Unix seconds. Time up to here has been played or paid for; at a load it is the time of the last save.
    double m_PaidUntil = 0.0;
    std::optional<double> m_TimestampAway;
    float m_TimeElapsed = 0.0f;
    bool m_VaziRatesUpdated = false;
    bool m_PlayerDataLoaded = false;
    bool m_FacilitiesLoaded = false;
    bool m_AutoTapBoostLoaded = false;
    bool m_ActiveVaziBoostLoaded = false;
    bool m_WatchAds = false;
    bool m_IsAppActive = false;
};

} // namespace plink
