#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace plink {

class BoostDataContainer;
class UI_Button;
class UI_TextmeshWithUnderlay;
class UserData;

enum class AdButtonState { INIT, READY, FULL, COOLDOWN };

// The button that ends the boosts' cooldowns after an advertisement, and then has a cooldown of its own. The player is
// not made to pay for a service that fails: the reset is granted too when no advertisement is ready or one breaks off.
class AdsDataController : public Component {
public:
    AdButtonState m_ButtonState = AdButtonState::INIT;

    // --- Set in the scene

    Handle<UI_Button> m_ActivateButton;
    Handle<UI_TextmeshWithUnderlay> m_CooldownTimeLeftText;
    Handle<SceneObject> m_TimeBacking;
    // The button appears once one of these is unlocked.
    std::vector<Handle<BoostDataContainer>> m_BoostContainers;
    int m_CooldownInSeconds = 900;

private:
    void OnCreate() override;
    void OnStart() override { SetupAdButton(); }
    void OnFrame() override;
    void OnDestroy() override;
    void OnPause(bool paused) override { OnFocus(!paused); }
    void OnFocus(bool focused) override;

    void SetupAdButton();
    void HandlePlayerDataLoaded(UserData& data);
    void HandleBoostPrestige();
    void EvaluateButtonUnlock();
    void SetCooldown(int seconds);

    void ShowAdPopupPrompt();
    void ShowAd();
    void GrantWithoutAd();
    void HandleAdsWatched(int adType);

    float m_CooldownTimeRemaining = 0.0f;
    // The result of a reset advertisement is awaited.
    bool m_WatchAds = false;
};

} // namespace plink
