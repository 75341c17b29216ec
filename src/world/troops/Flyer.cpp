/*
 * Moves a troop through the air in single steps. GetDestination picks a goal and lays waypoints to
 * it, Wander flies there and reports how the flight stands, and Hover rests and then starts the
 * next flight. The owning class acts on the outcome, sets the start position and the idle time,
 * and must do so before Hover draws a destination. Points are pushed out of the air repulsors when
 * they are planned, and each step is also slid around them.
 */
#include "world/troops/Flyer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "world/troops/AIManager.h"
#include "world/troops/PeaceWander.h"
#include "world/troops/Steering.h"

namespace plink {

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kWaypointReach = 1.5f;
// Slowing down tends toward this speed and not toward zero, so the flyer still covers the last
// stretch to its goal.
constexpr float kCreepSpeed = 0.1f;
constexpr float kTurnRadiansPerSecond = 1.0f;
// How far ahead the destination must lie for the flyer to speed up.
constexpr float kAheadDistance = 0.9f;
// A cosine, for a facing within about 2.6 degrees of the heading. It is scaled by the heading's
// length, so the zero heading of a goal straight overhead passes too.
constexpr float kAligned = 0.999f;

// Keeps rounding from leaving a point just inside the sphere that it was moved out of.
constexpr float kSurfaceMargin = 1e-4f;
constexpr int kMaxRecalculations = 16;
constexpr float kClimbStep = 0.25f;

} // namespace

// Being too far out outweighs a planned destination, and the offset then counts from the island's
// centre instead of the start position. A planned destination is used as it stands, without being
// moved out of a repulsor.
Vec3 Flyer::GetDestination() {
    // A whole number of radians is as good a direction as any.
    const float angle = float(Random::Range(0, 360));
    const float distance = Random::Range(m_MinDestinationDistance, m_MaxDestinationDistance);
    const float height = Random::Range(-m_MaxLowerHeight, m_MaxHigherHeight);
    const Vec3 offset{distance * std::cos(angle), height, distance * std::sin(angle)};

    Vec3 destination = m_PlannedDestination;
    if (glm::length(m_Troop.Owner().Position()) > m_MaxDistanceFromCenter)
        destination = ClearOfRepulsors(offset);
    else if (m_PlannedDestination == Vec3(0.0f))
        destination = ClearOfRepulsors(m_StartPosition + offset);
    SetIntermediateWaypoints(destination);
    return destination;
}

Vec3 Flyer::RecalculatedPosition(const AI_AirRepulsor& repulsor, Vec3 position) {
    const AI_AirRepulsor* holder = &repulsor;
    for (int round = 0; holder && round < kMaxRecalculations; ++round) {
        const Vec3 centre = holder->Owner().Position();
        // Pushes the point straight out from the sphere's centre. That may land it in a
        // neighbouring sphere, which becomes the holder for the next round.
        position = centre + Normalized(position - centre) * (holder->m_RepulseRadius + kSurfaceMargin);
        holder = AIManager::AirRepulsorAt(position);
    }
    // Overlapping spheres can pass a point back and forth for ever, but there is always room above them.
    while (AIManager::AirRepulsorAt(position))
        position.y += kClimbStep;
    return position;
}

Vec3 Flyer::ClearOfRepulsors(Vec3 position) {
    const AI_AirRepulsor* holder = AIManager::AirRepulsorAt(position);
    return holder ? RecalculatedPosition(*holder, position) : position;
}

void Flyer::SetIntermediateWaypoints(Vec3 destination) {
    const Vec3 position = m_Troop.Owner().Position();
    const Vec3 stride = Normalized(destination - position) * m_IntermediateWaypointDistance;
    // Rounded down: a goal 10 units away at a spacing of 3 gets waypoints at 3, 6 and 9, and one 2
    // units away gets none. The spacing must be above zero.
    const int count = int(glm::distance(position, destination) / m_IntermediateWaypointDistance);
    m_IntermediateWaypoints.clear();
    for (int k = 1; k <= count; ++k)
        m_IntermediateWaypoints.push_back(ClearOfRepulsors(position + stride * float(k)));
}

bool Flyer::Hover() {
    SceneObject& body = m_Troop.Owner();
    // Brings the nose level again after a climb or a dive, and leaves the yaw as it is.
    TurnTowards(body, Flattened(body.Forward()), kTurnRadiansPerSecond * Time::Delta());
    if ((m_IdleDurationRemaining -= Time::Delta()) > 0.0f)
        return false;
    m_Troop.m_AIState = AIState::Moving;
    m_DestinationPosition = GetDestination();
    return true;
}

Flyer::Outcome Flyer::Wander(float topSpeed) {
    // Tested before the distance from the centre, so that an arrival far out still counts as one
    // and ends the way back.
    if (HasReached(m_DestinationPosition)) {
        m_GoBackTowardsCenter = false;
        return Outcome::Arrived;
    }
    // Reported once for each time it strays. Without the flag, every step of the way back would
    // break off the flight again while the troop is still outside the limit.
    if (!m_GoBackTowardsCenter && glm::length(Flattened(m_Troop.Owner().Position())) > m_MaxDistanceFromCenter) {
        m_GoBackTowardsCenter = true;
        return Outcome::TooFar;
    }
    FlyTowards(m_DestinationPosition, topSpeed);
    return Outcome::Flying;
}

bool Flyer::HasReached(Vec3 goal) const {
    return glm::distance(m_Troop.Owner().Position(), goal) < kArrivalDistance;
}

void Flyer::FlyTowards(Vec3 goal, float topSpeed) {
    SceneObject& body = m_Troop.Owner();
    const Vec3 position = body.Position();
    const float seconds = Time::Delta();

    Vec3 target = goal;
    // Once the waypoints are used up, the goal itself is the target. A waypoint within reach is
    // dropped now but still steers this step.
    if (!m_IntermediateWaypoints.empty()) {
        target = m_IntermediateWaypoints.front();
        if (glm::distance(position, target) <= kWaypointReach)
            m_IntermediateWaypoints.erase(m_IntermediateWaypoints.begin());
    }
    const Vec3 direction = Normalized(target - position);
    // Only the facing is levelled. The troop moves along the full direction, so one that is not a
    // plane climbs with its body upright.
    const Vec3 heading = isPlane ? direction : Normalized(Flattened(direction));
    const Vec3 facing = TurnTowards(body, heading, kTurnRadiansPerSecond * seconds);

    // Zero at the deceleration distance and 1 at the goal. With a distance of 1.5, a flyer 0.75
    // away has 0.5, and its speed nears the creep speed at half the full rate. It measures to the
    // goal, so waypoints do not slow the flyer.
    const float closeness = 1.0f - glm::distance(position, goal) / m_DecelerationDistance;
    if (closeness > 0.0f)
        m_CurrentSpeed = Lerp(m_CurrentSpeed, kCreepSpeed, closeness * seconds);
    else if (glm::dot(facing, m_DestinationPosition - position) >= kAheadDistance)
        m_CurrentSpeed = Lerp(m_CurrentSpeed, topSpeed, 0.5f);
    else if (glm::dot(facing, heading) >= kAligned * glm::length(heading))
        // A destination overhead never comes to lie ahead, and must not hold a standing flyer for ever.
        m_CurrentSpeed = std::max(m_CurrentSpeed, kCreepSpeed);

    // The straight line between two waypoints can still cross a sphere.
    const Vec3 next = position + direction * (m_CurrentSpeed * seconds * m_Troop.SpeedFactor());
    body.SetPosition(AIManager::SlideAroundAirRepulsors(position, next, target));
}

} // namespace plink
