#pragma once

#include "foundation/Singleton.h"

namespace plink {

class UI_ShopWatchAdsButton;
class UserData;

// The budget of advertisements that pay Gems. It holds a few, and regains one at a time, also while the game is closed.
// It pays for each that is watched, and keeps their hot button on the HUD for as long as there is one to watch.
class ShopAdsDataController : public Singleton<ShopAdsDataController> {
public:
    int m_MaxAvailableAds = 3;
    // The time to regain one.
    int m_CooldownInSeconds = 900;
    // In Gems. The upper bound itself is never paid.
    int m_MinVaziReward = 2;
    int m_MaxVaziReward = 6;

    int m_CurrentAvailableAds = 0;
    // Seconds until the next is regained.
    float m_CooldownTimeRemaining = 0.0f;

private:
    static constexpr float kButtonUpdateSeconds = 5.0f;

    void Initialise() override { ReportDuplicate(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPause(bool paused) override { OnLeaveApplication(!paused); }
    void OnFocus(bool focused) override { OnLeaveApplication(focused); }
    void OnQuit() override { OnLeaveApplication(false); }

    void HandlePlayerDataLoaded(UserData& /*data*/) { CalculateOfflineRegen(); }
    void HandleAdsWatched(int adType);
    void OnLeaveApplication(bool focus);
    void CalculateOfflineRegen();
    void Regain(double seconds);
    void Store() const;
    void UpdateButton();

    Handle<UI_ShopWatchAdsButton> m_ShopWatchButton;
    float m_ButtonUpdateInterval = kButtonUpdateSeconds;
    // The budget has been read from the preferences, and may be written back.
    bool m_IsLoaded = false;
};

} // namespace plink
