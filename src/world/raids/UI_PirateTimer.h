#pragma once

#include "engine/scene/Component.h"
#include <array>

namespace plink {

class Image;
class PlayerUIManager;
class Text;
class Widget;

// A raid's countdown: a bar that empties, the seconds left, and red screen edges that pulse during the last ten. It
// hides in picture mode.
class UI_PirateTimer : public Component {
public:
    // One height for each ClosestAspectRatio.
    using Offsets = std::array<float, 3>;

    static UI_PirateTimer& AddTo(PlayerUIManager& hud);

    void TurnOnUI();
    // Also ends the pulse, so that the next raid begins without it.
    void TurnOffUI();
    void UpdateProgress(float progressRatio, float timeLeft);
    // Moves it to the height that suits the screen and the boosts.
    void CheckForReposition();
    float GetRelevantOffset() const;

    // What is shown and hidden. The component itself lives elsewhere, where nothing hides it.
    Handle<SceneObject> m_TimerParentGO;
    Handle<Widget> m_TimerTransform;
    Handle<Text> m_TimerText;
    Handle<Image> m_TimerBar;
    Handle<Image> m_Vignette;
    // Opacity a second.
    float m_PulseRate = 1.0f;
    Offsets m_PreboostPosition{-455.0f, -705.0f, -705.0f};
    Offsets m_PostboostPosition{-207.0f, -457.0f, -457.0f};

private:
    void OnStart() override;
    void OnDestroy() override;

    void HandleCameraModeChange();
    void Pulse();
    void EndPulse();

    int m_CachedSeconds = 0;
    float m_InterpolationValue = 0.0f;
    bool m_FadingOut = false;
};

} // namespace plink
