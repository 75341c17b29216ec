#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace plink {

class AI_AirRepulsor;
class PeaceWander;

// A second base for a troop that flies: it draws destinations that are clear of the air repulsors, cuts the way there
// into waypoints, and follows them.
class Flyer {
public:
    // Draws the next destination and builds the waypoints toward it.
    Vec3 GetDestination();
    // The nearest point of the repulsor's surface, or failing that one nearby that is clear of the others too.
    static Vec3 RecalculatedPosition(const AI_AirRepulsor& repulsor, Vec3 position);
    // The destination itself is not among them.
    void SetIntermediateWaypoints(Vec3 destination);

    // A destination is drawn within these distances of the start position.
    float m_MinDestinationDistance = 1.0f, m_MaxDestinationDistance = 10.0f;
    float m_MaxHigherHeight = 5.0f, m_MaxLowerHeight = 5.0f;
    // Farther out, it turns back toward the island.
    float m_MaxDistanceFromCenter = 40.0f;
    float m_IntermediateWaypointDistance = 3.0f;
    float m_DecelerationDistance = 1.5f;
    // A plane points its nose up and down; anything else stays level.
    bool isPlane = false;
    // Unless it is zero, the flyer goes there instead of drawing.
    Vec3 m_PlannedDestination{0.0f};

    Vec3 m_StartPosition{0.0f};
    Vec3 m_DestinationPosition{0.0f};
    std::vector<Vec3> m_IntermediateWaypoints;
    float m_CurrentSpeed = 0.0f;
    float m_IdleDurationRemaining = 0.0f;
    // It has strayed too far, and is not checked again until it arrives.
    bool m_GoBackTowardsCenter = false;

protected:
    enum class Outcome { Flying, Arrived, TooFar };

    explicit Flyer(PeaceWander& troop) : m_Troop(troop) {}

    // One step of resting in the air. True when the rest is over and a new flight has begun.
    bool Hover();
    // One step toward the destination.
    Outcome Wander(float topSpeed);
    // One step toward any goal, however far out it leads.
    void FlyTowards(Vec3 goal, float topSpeed);
    bool HasReached(Vec3 goal) const;

private:
    static Vec3 ClearOfRepulsors(Vec3 position);

    PeaceWander& m_Troop;
};

} // namespace plink
