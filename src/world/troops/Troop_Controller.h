#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"

namespace plink {

// Takes the events of a unit's animation clips: it starts and stops effects and sounds, and sinks and removes a unit
// that has died. A clip may name any of the public operations, or one of the ten sounds: StartIdleAudio, StartIdleVO,
// and the same for Move, Attack, SpecialAttack and Death.
class Troop_Controller : public Component, public AnimationEventReceiver {
public:
    // An effect that belongs to a part of the model.
    struct FX {
        ObjectTemplate m_FX;
        Handle<SceneObject> m_Parent;
        // It stays where it was made instead of moving with the part.
        bool m_UnlockFromParent = false;
        Vec3 m_OffsetPos{0.0f};
        Vec3 m_OffsetRot{0.0f};
        // The attack event that it answers.
        int m_EventId = 0;
        Handle<SceneObject> m_FXInstance;
    };

    void StartAliveFX();
    void StopAliveFX();
    void StartAttackFX(int eventId);
    void StopAbilityFX(int eventId);
    void KillFX();
    void TriggerFadeAway();
    void HideVisual();
    // The unit lies for a second, sinks for two and is removed. A tower needs a DeathAndDamage_UnitData for that.
    void KillUnit();
    bool IsToBeDestroyed() const { return m_ToBeDestroyed; }

    void OnAnimationEvent(std::string_view operation, int argument) override;

    // The scale at which the effects have their own size.
    float m_initialScale = 100.0f;
    std::vector<FX> m_AliveFX, m_AttackFX;
    ObjectTemplate m_DeathFX;
    float m_SinkAmount = -2.0f;
    // It sits on a part of a tower, and removes that part's parent.
    bool m_IsTower = false;

private:
    void OnEnable() override;
    void OnFrame() override;

    void Place(FX& effect, const SceneObject& offsetFrame) const;
    void PlaySound(std::string_view operation) const;

    float m_scaleFactor = 1.0f;
    bool b_Alive = false;
    bool m_ToBeDestroyed = false;
    float m_DelayBeforeSinking = 0.0f;
    float m_DespawnDuration = 0.0f;
    // The share of the sink amount by which it drops in each frame; it grows slowly.
    float m_TimeElapsed = 0.0f;
};

} // namespace plink
