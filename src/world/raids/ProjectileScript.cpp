/*
 * Plans a path of four points when the shot starts, moves the shot along it frame by frame, and
 * ends with the hit effect, the damage and the removal of the object. The target is read only
 * while planning, so it must be set before that.
 */
#include "world/raids/ProjectileScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utilities/Bezier.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/SoundInterface.h"
#include "world/raids/RareSpawnScript.h"

namespace plink {

void ProjectileScript::OnStart() {
    SpawnEffect(m_SpawnFX, Owner().Position(), Owner().Rotation());
    CalculateFlightPath();
}

void ProjectileScript::CalculateFlightPath() {
    const auto draw = [this] { return Random::Range(m_MinTargetPosRandRange, m_MaxTargetPosRandRange); };
    // The path leans gradually towards the scattered end: a draw of 0.3 moves the four points by
    // 0, 0.1, 0.2 and 0.3.
    const Vec3 scatter{draw(), m_TargetPosYAxisOffset, draw()};
    m_P0 = Owner().Position();
    m_P1 = m_P0 + scatter / 3.0f + m_StartForwardVector;
    m_P2 = m_TargetPosition + scatter * (2.0f / 3.0f) - m_EndForwardVector;
    m_P3 = m_TargetPosition + scatter;
    m_TimeElapsed = 0.0f;
}

void ProjectileScript::RotateOffsets(Quat rotation) {
    m_StartForwardVector = rotation * m_StartForwardVector;
    m_EndForwardVector = rotation * m_EndForwardVector;
}

void ProjectileScript::OnFrame() {
    Owner().SetPosition(PointAt(m_TimeElapsed));
    Owner().LookAt(PointAt(m_TimeElapsed + Time::Delta()));
    m_TimeElapsed += Time::Delta() * m_Speed;
    // At a speed of 1.8 the share passes 1 after about 0.56 seconds.
    if (m_TimeElapsed > m_KillAtTimeValue)
        Burst();
}

Vec3 ProjectileScript::PointAt(float t) const {
    return m_ArcProjectile ? Bezier::CubicBezier(m_P0, m_P1, m_P2, m_P3, t) : Lerp(m_P0, m_P3, t);
}

void ProjectileScript::Burst() {
    SpawnEffect(m_HitFX, Owner().Position(), Owner().Rotation());
    // Without a ship set here the shot is only for show.
    if (m_PirateData)
        m_PirateData->TakeDamage(m_Damage);
    Owner().Destroy();
    if (m_HitSound == kHighExplosion)
        SoundInterface::Forward(&SoundMusicManager::PlayHighExplosion);
}

} // namespace plink
