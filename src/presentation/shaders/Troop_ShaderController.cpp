/*
 * Combines a timed invisibility with a fade-out into one opacity for the whole troop, then updates
 * its texture variant and flashes. The two Start and Turn calls only store state; OnFrame does the
 * writing.
 */
#include "presentation/shaders/Troop_ShaderController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace plink {

void Troop_ShaderController::TurnInvisible(float invisibleValue, float duration) {
    m_IsInvisible = true;
    m_InvisibleValue = invisibleValue;
    m_EndInvisibilityTime = Time::SinceStart() + duration;
}

void Troop_ShaderController::StartFadeAway() {
    m_FadeAway = true;
    m_CurrentFadeAwayValue = 1.0f;
}

void Troop_ShaderController::OnFrame() {
    m_IsInvisible = m_IsInvisible && Time::SinceStart() <= m_EndInvisibilityTime;
    if (m_FadeAway) {
        m_CurrentFadeAwayValue = MoveTowards(m_CurrentFadeAwayValue, 0.0f, Time::Delta());
        // The lower value wins: with invisibility at 0.5, a fade at 0.8 shows 0.5 and a fade at
        // 0.3 shows 0.3.
        SetFloat(m_Renderers, "_Transparent",
                 std::min(m_IsInvisible ? m_InvisibleValue : 1.0f, m_CurrentFadeAwayValue));
    }
    ApplyTexture(m_Renderers, m_WhichTexture);
    FadeFlashes(m_Renderers);
}

} // namespace plink
