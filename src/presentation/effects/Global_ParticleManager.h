/*
 * Gives battle code one call for each kind of effect: a trigger passes its template and the wanted
 * place to SpawnEffect and returns what that made. Nothing is remembered here, so the caller holds
 * the only result it gets and must expect null where a template was left empty.
 */
#pragma once

#include "foundation/Singleton.h"
#include "presentation/effects/SpawnEffect.h"

namespace plink {

// One-shot effects of battle. Each trigger returns the new effect.
class Global_ParticleManager : public Singleton<Global_ParticleManager> {
public:
    SceneObject* TriggerCannonFireFX(Vec3 position, Quat rotation) const {
        return SpawnEffect(m_CannonTowerFireFX, position, rotation);
    }
    SceneObject* TriggerCannonDeathFX(Vec3 position, Quat rotation) const {
        return SpawnEffect(m_CannonTowerDeathFX, position, rotation);
    }
    SceneObject* TriggerCannonSmokeFX(Vec3 position, Quat rotation) const {
        return SpawnEffect(m_CannonTowerSmokeFX, position, rotation);
    }
    // The hit effects and the flashes take no rotation and get SpawnEffect's default, kNoRotation.
    SceneObject* TriggerHitFX(Vec3 position) const { return SpawnEffect(m_HitFX, position); }
    SceneObject* TriggerSmallHitFX(Vec3 position) const { return SpawnEffect(m_SmallHitFX, position); }
    SceneObject* TriggerCannonTowerHitFX(Vec3 position) const { return SpawnEffect(m_CannonTowerHitFX, position); }
    SceneObject* TriggerMachinegunFlashesFX(Vec3 position) const {
        return SpawnEffect(m_MachinegunFlashesFX, position);
    }

    // Each is read anew at every trigger, so replacing one changes the effects that follow and not
    // those already playing.
    ObjectTemplate m_CannonTowerFireFX;
    ObjectTemplate m_CannonTowerDeathFX;
    ObjectTemplate m_CannonTowerSmokeFX;
    ObjectTemplate m_HitFX;
    ObjectTemplate m_SmallHitFX;
    ObjectTemplate m_CannonTowerHitFX;
    ObjectTemplate m_MachinegunFlashesFX;
};

} // namespace plink
