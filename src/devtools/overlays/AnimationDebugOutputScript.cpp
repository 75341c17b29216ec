/*
 * Copies the switches to the animator in OnFrame and rebuilds the label from the current clip at
 * each draw. Without an animator OnFrame does nothing, and the label is still drawn with the text
 * that it had.
 */
#include "devtools/overlays/AnimationDebugOutputScript.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace plink {

void AnimationDebugOutputScript::OnStart() {
    m_Animator = Owner().Get<Animator>();
}

void AnimationDebugOutputScript::OnFrame() {
    if (!m_Animator)
        return;
    // Reads and clears the flag in one step, so one request sends one trigger.
    if (std::exchange(NextAnim, false))
        m_Animator->SetTrigger("NextDebug");
    m_Animator->SetBool("AutoTransitNext", AutoTransitNext);
    m_Animator->SetBool("LoopAnims", LoopAnims);
}

void AnimationDebugOutputScript::DrawOverlay(OverlayPainter& painter) {
    if (m_Animator) {
        const AnimationClip* clip = m_Animator->CurrentClip();
        m_DebugString =
            clip ? fmt::format("{}\nLength: {}\nRatio: {}", clip->Name(), clip->Length(), m_Animator->NormalizedTime())
                 : "NO DATA";
    }
    if (const auto place = OverlayPainter::Project(Owner().Position()))
        painter.Label(*place, DebugColor, m_DebugString);
}

} // namespace plink
