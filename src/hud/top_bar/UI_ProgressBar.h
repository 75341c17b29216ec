#pragma once

#include "foundation/Singleton.h"

#include <array>
#include <optional>

namespace plink {

class HQ_RuntimeData;
class Image;
class UI_Button;
class UI_TextmeshWithUnderlay;
class Widget;

// The bar that shows how close the player is to the next HQ level, with a button that buys it. It appears on a tap and
// fades when the tapping stops, and is switched off in picture mode and during a raid.
class UI_ProgressBar : public Singleton<UI_ProgressBar> {
public:
    // One height for each ClosestAspectRatio.
    using Offsets = std::array<float, 3>;
    // From this HQ level on, the boost buttons need the room below the bar.
    static constexpr int kFirstBoostLevel = 50;

    // Shows the bar and starts its fade-out timer again, unless it is forced away.
    void RefreshBarTimer();
    void ForceFadeOutProgressBar(bool fadeout) { m_ForceFadeOut = fadeout; }
    // Moves it to the height that suits the screen, the tutorial and the boosts.
    void CheckForReposition();
    float GetRelevantOffset() const;

    // Does nothing during the tutorial.
    void TurnOnUI();
    void TurnOffUI();
    void TurnOnButton();
    void TurnOffButton();
    // Clamped to 0..1.
    void SetProgress(float progress);
    // The upgrade button.
    void HandleBarInteraction();
    bool CanAffordNextUpgrade() const;

    // --- Set in the scene

    // What is moved, faded and switched off. The component itself lives elsewhere, where nothing hides it.
    Handle<Widget> m_ProgressBarParentTransform;
    Handle<Image> m_ProgressBarFront;
    Handle<UI_TextmeshWithUnderlay> m_ProgressText, m_HQLevelText;
    Handle<UI_Button> m_UpgradeButton;
    Handle<HQ_RuntimeData> m_HQRuntimeDataRef;
    Offsets m_Tutorial0Position{40.0f, -150.0f, -250.0f};
    Offsets m_PreboostPosition{170.0f, -80.0f, -160.0f};
    Offsets m_PostboostPosition{400.0f, 180.0f, 100.0f};
    // In seconds, and in opacity a second.
    float m_DefaultFadeOutTime = 2.0f;
    float m_FadeSpeed = 5.0f;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void HandleBarProgress();
    void HandleCameraModeChange();
    void HandleUIVisibility(bool isVisible);
    void HandleTutorialProgressBar(int dialogueType);
    void SetColorAlpha();

    float m_TimerTillFadeout = 0.0f;
    float m_ColorAlpha = 0.0f;
    bool m_ForceFadeOut = false;
    bool m_ShowBar = false;
    std::optional<bool> m_LastVisibility;
};

} // namespace plink
