#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/troops/AIState.h"

namespace plink {

// How a pirate ship flies: across the island first and then round and round it, firing shots that harm nothing.
class AI_AirPirateAttack : public Component {
public:
    void FireCannons();

    // It covers four times this in a second.
    float m_MaxSpeed = 10.0f;
    // From the island's centre: the far end of the crossing, and the circle.
    float m_DestinationDistanceMagnitudeFromCenter = 8.0f;
    float m_PatrolDistanceMagnitudeFromCenterMax = 12.0f;
    float m_DestinationReachedThreshold = 0.3f;
    // The tightest turn of a circling ship.
    float m_PatrolTurnRadius = 4.0f;
    // Ships that jostle each other are pushed no lower and no higher.
    float m_MinHeight = -100.0f, m_MaxHeight = 100.0f;
    AIState m_AIState = AIState::Init;

private:
    void OnStart() override { Reload(); }
    void OnFixedStep() override;

    void Reload();
    void PlanCrossing();
    void Cross();
    void Circle();
    void Sail(Vec3 direction, bool speedUp);
    Vec3 KeptClear(Vec3 point) const;

    Vec3 m_DestinationPosition{0.0f};
    float m_CurrentSpeed = 0.0f;
    bool m_FlipDirection = false;
    // Seconds since the last shot, and until the next.
    float m_TimeElapsed = 0.0f;
    float m_TimeToNextFire = 5.0f;
};

} // namespace plink
