/*
 * Turns plain calls into parameter and speed changes on the Animator that OnStart looks up once on
 * the same object. The calls reach no animator until OnStart has run, because the handle is empty
 * before that.
 */
#include "presentation/animation/AnimationControllerScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace plink {

namespace {

// A second.
constexpr float kStartRate = 1.0f;
constexpr float kStopRate = 5.0f;

} // namespace

void AnimationControllerScript::OnStart() {
    m_Animator = Owner().Get<Animator>();
    if (!m_Animator)
        return;
    m_Animator->SetBool("InGame", true);
    if (m_SkipIntroAnim)
        m_Animator->SetTrigger("SkipInit");
}

void AnimationControllerScript::StartSpecialAttackAnim() {
    if (m_Animator)
        m_Animator->SetTrigger("SpecialAbility");
}

void AnimationControllerScript::StartAttackAnim() {
    // Setting the trigger again during an attack could leave it pending and play a second attack
    // afterwards.
    if (m_Animator && !m_Animator->GetBool("IsAttacking"))
        m_Animator->SetTrigger("Fire");
}

void AnimationControllerScript::StartDeathAnim() {
    if (m_Animator)
        m_Animator->SetTrigger("Die");
}

void AnimationControllerScript::PauseAnimation() {
    if (m_Animator)
        m_Animator->SetSpeed(0.0f);
}

void AnimationControllerScript::UnpauseAnimation() {
    if (m_Animator)
        m_Animator->SetSpeed(1.0f);
}

void AnimationControllerScript::BlendWalking(bool startWalking) {
    // The value moves by rate times frame time and is clamped to 0..1. From 0.5, a frame of 0.02 s
    // gives 0.52 when starting and 0.4 when stopping.
    m_MovementAnimBlend = Clamp01(m_MovementAnimBlend + (startWalking ? kStartRate : -kStopRate) * Time::Delta());
    if (m_Animator)
        m_Animator->SetFloat("Walking", m_MovementAnimBlend);
}

} // namespace plink
