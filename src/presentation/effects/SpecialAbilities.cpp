/*
 * Runs the shows that accompany boosts. The ability components react to their object being shown
 * and hidden: showing starts animation, sound or a countdown, and a spent countdown hides the
 * object again. SpawnObjectOnActivateBoost instead listens to the global boost events and creates
 * and destroys a child of its own.
 */
#include "presentation/effects/SpecialAbilities.h"

#include "economy/boosts/BoostController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

namespace {

// Takes the counter by reference, as the remaining time lives in the component. The object is
// hidden and not destroyed, so it can be shown again with a refilled counter.
void HideWhenSpent(SceneObject& object, float& secondsLeft) {
    secondsLeft -= Time::Delta();
    if (secondsLeft <= 0.0f)
        object.SetActive(false);
}

} // namespace

void SpecialAbility1::OnEnable() {
    SetAnimating(true);
    m_DestroyCountDown = m_DestroyDelay;
    SoundInterface::Forward(&SoundMusicManager::PlayUISpecialAbility1);
}

void SpecialAbility1::OnFrame() {
    HideWhenSpent(Owner(), m_DestroyCountDown);
}

void SpecialAbility1::OnDisable() {
    SetAnimating(false);
    SoundInterface::Forward(&SoundMusicManager::FadeOutAbility1);
}

// The name must match the bool that the head's animators were built with in AddHQHead. Either
// animator may be absent.
void SpecialAbility1::SetAnimating(bool animating) {
    for (const auto& animator : {m_HqRotations, m_HqTranslations})
        if (animator)
            animator->SetBool("SpecialAbility1", animating);
}

void SpecialAbility2::OnFrame() {
    HideWhenSpent(Owner(), m_DisableCountDown);
}

void SpecialAbility3::OnEnable() {
    if (m_BokehFx)
        m_BokehFx->SetActive(true);
    SoundInterface::Forward(&SoundMusicManager::PlayUISpecialAbility3);
}

void SpecialAbility3::OnFrame() {
    // Only the turn about the vertical axis is taken over: a camera pitched by 50 degrees and
    // turned by 30 leaves the backdrop upright and turned by 30.
    if (const Camera* camera = Camera::Main())
        Owner().SetRotation(AngleAxis(camera->Owner().Euler().y, kUp));
}

void SpecialAbility3::OnDisable() {
    if (m_BokehFx)
        m_BokehFx->SetActive(false);
}

void SpawnObjectOnActivateBoost::OnCreate() {
    GlobalEvents::OnBoostActivated.Add(this, &SpawnObjectOnActivateBoost::HandleBoostActivated);
    GlobalEvents::OnBoostEnded.Add(this, &SpawnObjectOnActivateBoost::HandleBoostEnded);
}

void SpawnObjectOnActivateBoost::OnDestroy() {
    // These mirror the calls in OnCreate; without them the events would still refer to this
    // component after its end.
    GlobalEvents::OnBoostActivated.Remove(this, &SpawnObjectOnActivateBoost::HandleBoostActivated);
    GlobalEvents::OnBoostEnded.Remove(this, &SpawnObjectOnActivateBoost::HandleBoostEnded);
}

void SpawnObjectOnActivateBoost::HandleBoostActivated(BoostController& boostData) {
    Logging::Log("Handle Boost Activated: " + NameOf(boostData.GetBoostType()));
    // The events report boosts of every type, so both handlers have to filter.
    if (boostData.GetBoostType() != m_BoostType)
        return;
    // A second start ends the first, whose object nothing else would remove.
    HandleBoostEnded(boostData);
    m_InstantiatedObject = Instantiate(m_ObjectToSpawn, &Owner());
}

void SpawnObjectOnActivateBoost::HandleBoostEnded(BoostController& boostData) {
    // With m_DestroyOnEnd off the object is left alone, both when the boost ends and when it
    // starts again.
    if (boostData.GetBoostType() == m_BoostType && m_InstantiatedObject && m_DestroyOnEnd)
        m_InstantiatedObject->Destroy();
}

} // namespace plink
