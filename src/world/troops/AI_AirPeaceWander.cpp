/*
 * Steps a flying troop through one of two loops, chosen in Init by a flag that OnStart has copied
 * from the troop's data. A wanderer goes from Init to a rest in Idle, then to Moving, and back to
 * Init; Flyer does the flying. A patroller enters Patrolling and stays there, steering by a
 * bearing about the island's centre.
 */
#include "world/troops/AI_AirPeaceWander.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "world/troops/AIManager.h"
#include "world/troops/Steering.h"
#include "world/troops/Troop_DataScript.h"

namespace plink {

namespace {

// Degrees about the island's centre.
constexpr float kPatrolStride = 45.0f;
constexpr float kPatrolReach = 10.0f;
constexpr float kPatrolClimbSeconds = 5.0f;

} // namespace

void AI_AirPeaceWander::OnStart() {
    TappableWander::OnStart();
    if (const auto* troop = Owner().Get<Troop_DataScript>())
        m_PatrolMainIsland = troop->m_PatrolMainIsland;
}

void AI_AirPeaceWander::Move() {
    switch (m_AIState) {
    case AIState::Init:
        if (m_PatrolMainIsland) {
            StartPatrol();
        } else {
            m_IdleDurationRemaining = DrawIdleDuration();
            // Taken anew after each flight, so the next destination is drawn around the place
            // where the last one ended.
            m_StartPosition = Owner().Position();
            m_AIState = AIState::Idle;
        }
        break;
    case AIState::Idle:
        Hover();
        break;
    case AIState::Moving:
        // Arriving and straying too far both end the flight here, and both are followed by a full
        // rest.
        if (Wander(maxSpeed) != Outcome::Flying)
            m_AIState = AIState::Init;
        break;
    case AIState::Patrolling:
        Patrol();
        break;
    default:
        break;
    }
}

// A wanderer rests where it is, and Hover draws a new destination afterwards. A patroller never
// reads the idle time, so its flight goes on.
void AI_AirPeaceWander::StopForTap(bool) {
    m_IdleDurationRemaining = m_InteractIdleDuration;
    if (!m_PatrolMainIsland) {
        Animate("TriggerIdle", true);
        m_AIState = AIState::Idle;
    }
}

void AI_AirPeaceWander::StartPatrol() {
    maxSpeed = Random::Range(0.5f * maxSpeed, maxSpeed);
    m_PatrolDestinationAngle = AngleBetween(Owner().Position(), kForward);
    ChooseNextPatrolPoint();
    m_PatrolClockwise = Random::Value() > 0.5f;
    m_AIState = AIState::Patrolling;
}

void AI_AirPeaceWander::Patrol() {
    const Vec3 position = Owner().Position();
    const float stride = maxSpeed * Time::Delta();
    // Compares bearings and not distances, so a point counts as passed even if the turn radius
    // kept the troop well inside or outside it.
    if (AngleBetween(Flattened(position), Flattened(m_PatrolDestination)) <= kPatrolReach)
        ChooseNextPatrolPoint();
    // An arc's length divided by its radius is its angle: at 10 units a second and a radius of 10,
    // the troop turns by at most 1 radian a second.
    const Vec3 facing = TurnTowards(Owner(), Flattened(m_PatrolDestination - position), stride / m_PatrolTurnRadius);
    Vec3 next = position + facing * stride;
    next.y = Lerp(next.y, m_PatrolDestination.y, Time::Delta() / kPatrolClimbSeconds);
    Owner().SetPosition(AIManager::SlideAroundAirRepulsors(position, next, m_PatrolDestination));
}

void AI_AirPeaceWander::ChooseNextPatrolPoint() {
    const float stride = m_PatrolClockwise ? kPatrolStride : -kPatrolStride;
    m_PatrolDestinationAngle = glm::mod(m_PatrolDestinationAngle + stride, 360.0f);
    m_PatrolDestination = Heading(m_PatrolDestinationAngle) * Random::Range(m_MinPatrolDistance, m_MaxPatrolDistance);
    m_PatrolDestination.y = Random::Range(m_MinPatrolHeight, m_MaxPatrolHeight);
}

} // namespace plink
