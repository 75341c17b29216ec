/*
 * Carries out the events of a unit's animation clips and removes the unit after its death.
 * OnAnimationEvent tries the two operations that take an argument, then the table of plain
 * operations, then the sounds. Effects pass through Place, which keeps the instance it made in the
 * FX entry so that a stop event can find it again. KillUnit only sets a flag and two timers;
 * OnFrame then does the waiting, the sinking and the removal.
 */
#include "world/troops/Troop_Controller.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Logging.h"
#include "presentation/animation/Troop_AirUnit_Shadow.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/shaders/Troop_ShaderController.h"
#include "presentation/sound/Audio_UnitData.h"
#include "world/troops/DeathAndDamage_UnitData.h"

namespace plink {

namespace {

constexpr float kLyingSeconds = 1.0f;
constexpr float kSinkingSeconds = 2.0f;
constexpr float kSinkSpeed = 0.01f;

// Clips call these by their exact text, so renaming an entry silences the clips that use the old
// name. Only operations without an argument fit this table.
constexpr std::pair<std::string_view, void (Troop_Controller::*)()> kOperations[] = {
    {"StartAliveFX", &Troop_Controller::StartAliveFX},
    {"StopAliveFX", &Troop_Controller::StopAliveFX},
    {"KillFX", &Troop_Controller::KillFX},
    {"TriggerFadeAway", &Troop_Controller::TriggerFadeAway},
    {"HideVisual", &Troop_Controller::HideVisual},
    {"KillUnit", &Troop_Controller::KillUnit},
};

// Method and clips are chosen separately, which lets a special attack use PlayAttack with clips of
// its own.
struct Sound {
    std::string_view operation;
    void (Audio_UnitData::*play)(const AudioClips&);
    AudioClips Audio_UnitData::*clips;
};

constexpr Sound kSounds[] = {
    {"StartIdleAudio", &Audio_UnitData::PlayIdle, &Audio_UnitData::Idle},
    {"StartIdleVO", &Audio_UnitData::PlayIdleVO, &Audio_UnitData::IdleVO},
    {"StartMoveAudio", &Audio_UnitData::PlayMove, &Audio_UnitData::Move},
    {"StartMoveVO", &Audio_UnitData::PlayMoveVO, &Audio_UnitData::MoveVO},
    {"StartAttackAudio", &Audio_UnitData::PlayAttack, &Audio_UnitData::Attack},
    {"StartAttackVO", &Audio_UnitData::PlayAttackVO, &Audio_UnitData::AttackVO},
    {"StartSpecialAttackAudio", &Audio_UnitData::PlayAttack, &Audio_UnitData::SpecialAttack},
    {"StartSpecialAttackVO", &Audio_UnitData::PlayAttackVO, &Audio_UnitData::SpecialAttackVO},
    {"StartDeathAudio", &Audio_UnitData::PlayDeath, &Audio_UnitData::Death},
    {"StartDeathVO", &Audio_UnitData::PlayDeathVO, &Audio_UnitData::DeathVO},
};

void Remove(const Troop_Controller::FX& effect) {
    // An effect that has not been placed has no instance yet.
    if (effect.m_FXInstance)
        effect.m_FXInstance->Destroy();
}

} // namespace

void Troop_Controller::OnEnable() {
    // Keeps the division below from dividing by zero.
    if (m_initialScale == 0.0f)
        m_initialScale = 1.0f;
    // With an initial scale of 100, a unit at 150 gets 1.5. Only x is read, so the scale is taken
    // to be the same on all axes, and it is read again only when the component is next enabled.
    m_scaleFactor = Owner().LocalScale().x / m_initialScale;
}

void Troop_Controller::OnFrame() {
    // The delay runs down only once the unit is marked, because the second test is skipped until
    // then.
    if (!m_ToBeDestroyed || (m_DelayBeforeSinking -= Time::Delta()) > 0.0f)
        return;
    // m_SinkAmount is negative by default, so the step along kUp goes down. The share starts at 0
    // and reaches 0.01 after a second, when a frame lowers the unit by 2 * 0.01 = 0.02.
    Owner().SetPosition(Owner().Position() + kUp * (m_SinkAmount * Clamp01(m_TimeElapsed)));
    m_TimeElapsed += Time::Delta() * kSinkSpeed;
    // This timer starts after the delay has ended, so a killed unit is gone after about 1 + 2 = 3
    // seconds. A tower must have a parent here.
    if ((m_DespawnDuration -= Time::Delta()) <= 0.0f)
        (m_IsTower ? *Owner().Parent() : Owner()).Destroy();
}

void Troop_Controller::OnAnimationEvent(std::string_view operation, int argument) {
    if (operation == "StartAttackFX")
        return StartAttackFX(argument);
    if (operation == "StopAbilityFX")
        return StopAbilityFX(argument);
    for (const auto& [name, call] : kOperations) {
        if (name == operation)
            return (this->*call)();
    }
    // What is left is either a sound or unknown; PlaySound ignores a name that it does not find.
    PlaySound(operation);
}

void Troop_Controller::PlaySound(std::string_view operation) const {
    const Sound* sound = std::ranges::find(kSounds, operation, &Sound::operation);
    if (sound == std::end(kSounds))
        return;
    if (auto* audio = Owner().GetInParents<Audio_UnitData>())
        (audio->*sound->play)(audio->*sound->clips);
    else if (operation == "StartSpecialAttackAudio")
        Logging::LogError("StartSpecialAttack: No Audio_unitData detected.");
}

void Troop_Controller::StartAliveFX() {
    // The exchange tests and sets the flag in one step, so a clip that repeats the event does not
    // stack effects until StopAliveFX clears it.
    if (m_AliveFX.empty() || std::exchange(b_Alive, true))
        return;
    for (FX& effect : m_AliveFX) {
        // The offset is measured along the part's own axes and so turns with the part.
        if (effect.m_Parent)
            Place(effect, *effect.m_Parent);
    }
}

void Troop_Controller::StopAliveFX() {
    b_Alive = false;
    std::ranges::for_each(m_AliveFX, Remove);
}

void Troop_Controller::StartAttackFX(int eventId) {
    for (FX& effect : m_AttackFX) {
        // The offset is measured along the unit's axes, so it follows the way the unit faces
        // however the part is turned. All effects with the same id start together.
        if (effect.m_EventId == eventId && effect.m_Parent)
            Place(effect, Owner());
    }
}

void Troop_Controller::StopAbilityFX(int eventId) {
    for (const FX& effect : m_AttackFX) {
        if (effect.m_EventId == eventId)
            Remove(effect);
    }
}

void Troop_Controller::Place(FX& effect, const SceneObject& offsetFrame) const {
    SceneObject& part = *effect.m_Parent;
    // The offset grows with the unit: at a scale factor of 1.5, an offset of 2 lies 3 units from
    // the part.
    const Vec3 position = part.Position() + offsetFrame.Rotation() * (effect.m_OffsetPos * m_scaleFactor);
    effect.m_FXInstance = SpawnEffect(effect.m_FX, position, part.Rotation() * FromEuler(effect.m_OffsetRot));
    if (!effect.m_FXInstance)
        return;
    effect.m_FXInstance->SetLocalScale(m_scaleFactor);
    if (!effect.m_UnlockFromParent)
        effect.m_FXInstance->SetParent(&part, true);
}

void Troop_Controller::KillFX() {
    SpawnEffect(m_DeathFX, Owner().Position(), Owner().Rotation());
}

void Troop_Controller::TriggerFadeAway() {
    if (auto* look = Owner().GetInParents<Troop_ShaderController>())
        look->StartFadeAway();
}

void Troop_Controller::HideVisual() {
    // Only the drawing stops; the object stays, and its timers can still run.
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>())
        renderer->SetEnabled(false);
}

void Troop_Controller::KillUnit() {
    if (m_IsTower) {
        auto* death = Owner().GetInParents<DeathAndDamage_UnitData>();
        // Leaving before the flag is set means that a tower without this component is not removed.
        if (!death)
            return;
        death->TriggerDeathFXAndHideVisual();
    }
    m_ToBeDestroyed = true;
    m_DelayBeforeSinking = kLyingSeconds;
    m_DespawnDuration = kSinkingSeconds;
    if (auto* shadow = Owner().GetInChildren<Troop_AirUnit_Shadow>())
        shadow->DisableShadowScript();
}

} // namespace plink
