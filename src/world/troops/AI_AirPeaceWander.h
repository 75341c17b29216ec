#pragma once

#include "world/troops/Flyer.h"
#include "world/troops/TappableWander.h"

namespace plink {

// A troop that flies. A wanderer goes from one nearby point to the next and rests at each; a patroller circles the
// island at its own pace and stops for nothing.
class AI_AirPeaceWander : public TappableWander, public Flyer {
public:
    AI_AirPeaceWander() : Flyer(static_cast<PeaceWander&>(*this)) {}

    // Units a second.
    float maxSpeed = 10.0f;
    // The ring in which a patroller's points lie.
    float m_MinPatrolDistance = 4.0f, m_MaxPatrolDistance = 9.0f;
    float m_MinPatrolHeight = 0.0f, m_MaxPatrolHeight = 5.0f;
    // Its tightest turn. It cannot keep to a ring that is narrower.
    float m_PatrolTurnRadius = 10.0f;

private:
    void OnStart() override;
    void Move() override;
    void StopForTap(bool isFirstTap) override;
    bool FacesViewer() const override { return !m_PatrolMainIsland; }

    void StartPatrol();
    void Patrol();
    void ChooseNextPatrolPoint();

    bool m_PatrolMainIsland = false;
    bool m_PatrolClockwise = false;
    // A yaw about the island's centre.
    float m_PatrolDestinationAngle = 0.0f;
    Vec3 m_PatrolDestination{0.0f};
};

} // namespace plink
