/*
 * Shows an amount as a gold label that pops and then floats off. Build puts the floating text on a
 * child and the animator on the root; Init sets the text and fires the trigger, so it can be
 * called again on the same object.
 */
#include "presentation/speech/UI_SpeechBubbleFloatingTextFX.h"

#include "engine/animation/Animator.h"
#include "engine/ui/kit/Kit.h"
#include "presentation/effects/FloatingTextFXScript.h"
#include "presentation/effects/Particles.h"

namespace plink {

void UI_SpeechBubbleFloatingTextFX::Build(SceneObject& root) {
    SceneObject& riser = root.AddChild("Riser");
    auto& text = riser.Add<FloatingTextFXScript>();
    text.m_TextLabel = kit::AddWorldLabel(riser, "Amount", 0.85f);
    text.m_TextLabel->SetColor(particles::kGold);
    text.m_FloatSpeed = 1.4f;
    text.m_Lifetime = 1.4f;
    root.Add<UI_SpeechBubbleFloatingTextFX>().m_FloatingText = text;

    auto& animator = root.Add<Animator>();
    animator.AddState("Rest");
    animator.AddState(
        AnimationClip("Pop", 0.3f).Scale("Label", {{0.0f, Vec3(0.3f)}, {0.3f, Vec3(1.0f), Ease::OutBack}}));
    // Leaving from any state lets a reused effect pop again, whatever state its last use left it
    // in.
    animator.AddTransition(Animator::kAnyState, "Pop").OnTrigger("TriggerAnimation");
}

void UI_SpeechBubbleFloatingTextFX::Init(const std::string& textAmount) {
    m_FloatingText->SetText(textAmount, true);
    Owner().Get<Animator>()->SetTrigger("TriggerAnimation");
}

void UI_SpeechBubbleFloatingTextFX::OnFrame() {
    // With the flag off, the finished object stays for its pool to use again.
    if (m_DestroyOnAnimEnd && !m_FloatingText->IsAlive())
        Owner().Destroy();
}

} // namespace plink
