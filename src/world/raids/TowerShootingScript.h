#pragma once

#include "engine/scene/Component.h"

namespace plink {

class RareSpawnScript;

enum class TowerType { TURRET, ZAP, SONAR };

// During a raid, turns a tower's top toward a ship in range and shoots at it.
class TowerShootingScript : public Component {
public:
    // Takes the ship that arrived first, of those in range.
    void CheckIfInRange();
    // Does nothing without a target.
    void Shoot();

    // An animator on it gets the trigger "Fire" at each shot.
    Handle<SceneObject> m_TowerTop;
    TowerType m_TowerType = TowerType::TURRET;
    // Seconds of aiming for each shot, and what a shot is worth in taps.
    float m_TimeToNextFire = 5.0f;
    float m_Damage = 1.0f;
    Handle<RareSpawnScript> m_Target;

private:
    void OnFrame() override;

    void Aim();
    float DistanceTo(const RareSpawnScript& ship) const;

    // Carries over from one target to the next.
    float m_Timer = 0.0f;
    float m_RangeCheckTimer = 0.0f;
};

} // namespace plink
