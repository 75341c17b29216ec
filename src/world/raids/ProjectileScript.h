#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace plink {

class RareSpawnScript;

// A shot of a pirate or a tower. It flies to where its target was when it was fired and bursts there; a tower's shot
// then damages its ship, wherever that has got to. The shooter sets the first four fields right after creating it.
class ProjectileScript : public Component {
public:
    static constexpr int kHighExplosion = 1;

    // From where it is now. It does so again on its first frame.
    void CalculateFlightPath();
    // Turns the two bends of the curve.
    void RotateOffsets(Quat rotation);

    Vec3 m_TargetPosition{0.0f};
    Handle<RareSpawnScript> m_PirateData;
    float m_Damage = 0.0f;
    // Anything but kHighExplosion is silent.
    int m_HitSound = 0;

    // The scatter around the target: drawn along x and z, and fixed along y.
    float m_MinTargetPosRandRange = 0.0f, m_MaxTargetPosRandRange = 0.0f;
    float m_TargetPosYAxisOffset = 0.0f;
    // Whole paths a second, and the share of the path after which it bursts.
    float m_Speed = 3.0f;
    float m_KillAtTimeValue = 1.0f;
    bool m_ArcProjectile = true;
    Vec3 m_StartForwardVector{0.0f, 0.5f, 1.0f};
    Vec3 m_EndForwardVector{0.0f, -0.5f, 1.0f};
    ObjectTemplate m_HitFX, m_SpawnFX;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 PointAt(float t) const;
    void Burst();

    Vec3 m_P0{0.0f}, m_P1{0.0f}, m_P2{0.0f}, m_P3{0.0f};
    // The share of the path that lies behind it.
    float m_TimeElapsed = 0.0f;
};

} // namespace plink
