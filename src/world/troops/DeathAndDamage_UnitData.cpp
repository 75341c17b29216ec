/*
 * Plays out a unit's end according to its feedback type. The simpler types destroy the object at
 * once; the one with sound hides it and sets a flag, and OnFrame then waits for the audio to fall
 * silent before it destroys the object.
 */
#include "world/troops/DeathAndDamage_UnitData.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/Audio_UnitData.h"

namespace plink {

void DeathAndDamage_UnitData::TriggerDeathFeedback() {
    switch (m_FeedbackType) {
    case DeathFeedback::NONE:
        break;
    case DeathFeedback::FX_AND_DESPAWN:
        PlayDeathFX();
        [[fallthrough]];
    case DeathFeedback::DESPAWN:
        Owner().Destroy();
        break;
    case DeathFeedback::HIDE_VISUAL_PLAY_FX_SOUND_AND_DESPAWN:
        TriggerDeathFXAndHideVisual();
        PlayDeathSound();
        // The sound has to be started before OnFrame sees this flag, or nothing would be playing
        // and the unit would go unheard.
        m_DeathProcessStarted = true;
        break;
    }
}

void DeathAndDamage_UnitData::PlayDeathFX() {
    const Vec3 position = Owner().Position() + Owner().Rotation() * m_DeathFXOffsets;
    const float yaw = m_RandomYRotation ? float(Random::Range(0, 360)) : 0.0f;
    // The random yaw is applied within the unit's own rotation, so the effect spins about the
    // unit's up axis even when the unit is tilted.
    SpawnEffect(m_DeathFX, position, Owner().Rotation() * AngleAxis(yaw, kUp));
    SpawnEffect(m_UniqueHitFX, position);
}

void DeathAndDamage_UnitData::PlayDeathSound() {
    if (auto* audio = Owner().Get<Audio_UnitData>())
        audio->PlayAudioAttackDeath(audio->Death);
}

void DeathAndDamage_UnitData::HideVisual() {
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        // Unless children are included, only a renderer on the unit's own object is switched off.
        if (m_SearchForChildRenderer || &renderer->Owner() == &Owner())
            renderer->SetEnabled(false);
    }
}

void DeathAndDamage_UnitData::TriggerDeathFXAndHideVisual() {
    PlayDeathFX();
    HideVisual();
}

void DeathAndDamage_UnitData::OnFrame() {
    if (!m_DeathProcessStarted)
        return;
    const auto* audio = Owner().Get<Audio_UnitData>();
    // A unit without audio has nothing to wait for and goes on the first frame after its death.
    if (!audio || !audio->IsAnyAudioSourcePlaying())
        Owner().Destroy();
}

} // namespace plink
