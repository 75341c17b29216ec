#pragma once

#include "presentation/shaders/Object_ShaderController.h"

namespace plink {

// A troop's look: its texture variant, its flashes and its fading away.
class Troop_ShaderController : public Object_ShaderController {
public:
    // Shows only while the troop is fading away, as a ceiling on its opacity.
    void TurnInvisible(float invisibleValue, float duration);
    // Takes one second.
    void StartFadeAway();

    void OnStart() override { m_Renderers = RenderersBelow(Owner()); }
    void OnFrame() override;

    int m_WhichTexture = 0;

private:
    Renderers m_Renderers;
    double m_EndInvisibilityTime = 0.0;
    float m_InvisibleValue = 0.5f;
    float m_CurrentFadeAwayValue = 1.0f;
    bool m_IsInvisible = false;
    bool m_FadeAway = false;
};

} // namespace plink
