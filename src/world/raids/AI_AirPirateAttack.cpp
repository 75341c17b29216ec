/*
 * Flies a pirate airship past the centre of the world to the far side and then keeps it circling,
 * while it fires at the centre at random intervals. OnFixedStep drives the states: Init plans the
 * crossing, Moving carries it out, and Patrolling circles with no way out of it here. Both kinds
 * of flight choose a direction and leave the movement to Sail, which keeps the ship clear of
 * obstacles.
 */
#include "world/raids/AI_AirPirateAttack.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/templates/TemplateDataManager.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/SoundInterface.h"
#include "world/raids/ProjectileScript.h"
#include "world/troops/AIManager.h"
#include "world/troops/Steering.h"

namespace plink {

namespace {

constexpr float kSpeedFactor = 4.0f;
constexpr float kMinReloadSeconds = 5.0f;
constexpr float kMaxReloadSeconds = 8.0f;
constexpr Vec3 kAimPoint{0.0f, 2.0f, 0.0f};

// Degrees by which the crossing may miss the centre, and by which a circling ship aims ahead.
constexpr int kCrossingSpread = 60;
constexpr float kCircleLead = 10.0f;
// How far ahead it looks for something to steer around.
constexpr float kProbeDistance = 3.0f;
constexpr float kAheadDistance = 0.9f;

} // namespace

// The step that plans the crossing neither fires nor sails. Later steps fire before they move, so
// a shot leaves from where the previous step ended.
void AI_AirPirateAttack::OnFixedStep() {
    if (m_AIState == AIState::Init)
        return PlanCrossing();
    if (m_AIState == AIState::Idle)
        return;
    if (m_TimeElapsed > m_TimeToNextFire) {
        FireCannons();
        Reload();
    }
    m_TimeElapsed += Time::Delta();
    if (m_AIState == AIState::Moving)
        Cross();
    else if (m_AIState == AIState::Patrolling)
        Circle();
}

void AI_AirPirateAttack::Reload() {
    m_TimeElapsed = 0.0f;
    m_TimeToNextFire = Random::Range(kMinReloadSeconds, kMaxReloadSeconds);
}

// From (0, y, -50) with no turn, the destination lies on the positive z side, straight across the
// centre. The random turn swings it by up to 60 degrees and the scatter shifts it slightly, so
// that ships do not share one line. The ship's own height is kept.
void AI_AirPirateAttack::PlanCrossing() {
    const Vec3 position = Owner().Position();
    const Quat turn = AngleAxis(float(Random::Range(-kCrossingSpread, kCrossingSpread)), kUp);
    const Vec3 farSide = turn * Normalized(Flattened(-position)) * m_DestinationDistanceMagnitudeFromCenter;
    const Vec3 scatter{Random::Range(-2, 2), 0.0f, Random::Range(-2, 2)};
    m_DestinationPosition = AIManager::PushedOutOfAirRepulsors(farSide + scatter + kUp * position.y);
    Owner().SetPosition(KeptClear(position));
    m_CurrentSpeed = 0.0f;
    m_AIState = AIState::Moving;
}

void AI_AirPirateAttack::Cross() {
    const Vec3 position = Owner().Position();
    const Vec3 way = m_DestinationPosition - position;
    if (glm::length(way) < m_DestinationReachedThreshold) {
        // Chance decides which way round the ship will circle.
        m_FlipDirection = Random::Value() < 0.5f;
        m_AIState = AIState::Patrolling;
        return;
    }
    // What lies beyond the destination is no obstacle.
    const Vec3 probe = MoveTowards(position, m_DestinationPosition, kProbeDistance);
    // If the probe lies within a repulsor it is pushed out, and heading for the pushed point leads
    // the ship around the obstacle.
    const Vec3 direction = Normalized(AIManager::PushedOutOfAirRepulsors(probe) - position);
    const Vec3 facing = TurnTowards(Owner(), direction, Time::Delta());
    // The dot product is how far the destination lies ahead of the bow: at a distance of 10 it is
    // 5 at 60 degrees off and 0 at 90. Below the limit the ship gains no speed, so from its
    // initial 0 it first turns on the spot.
    Sail(direction, glm::dot(facing, way) >= kAheadDistance);
}

// Aims at a point a little further round the circle, which moves on with the ship and so is not
// reached.
void AI_AirPirateAttack::Circle() {
    const Vec3 position = Owner().Position();
    const Quat lead = AngleAxis(m_FlipDirection ? -kCircleLead : kCircleLead, kUp);
    const Vec3 ahead = lead * Normalized(position) * m_PatrolDistanceMagnitudeFromCenterMax;
    m_DestinationPosition = KeptClear({ahead.x, position.y, ahead.z});
    // The distance sailed in a step divided by the radius: a faster ship turns faster, and its
    // curve keeps its size. With speed 1 and radius 2 this is 2 * Delta.
    const float turn = m_CurrentSpeed * kSpeedFactor * Time::Delta() / m_PatrolTurnRadius;
    Sail(TurnTowards(Owner(), m_DestinationPosition - position, turn), true);
}

void AI_AirPirateAttack::Sail(Vec3 direction, bool speedUp) {
    // Each step halves the gap to the top speed: from 0 towards 2 it goes 1, 1.5, 1.75. Without
    // speedUp the ship keeps the speed it has.
    if (speedUp)
        m_CurrentSpeed = Lerp(m_CurrentSpeed, m_MaxSpeed, 0.5f);
    Owner().SetPosition(KeptClear(Owner().Position() + direction * (m_CurrentSpeed * Time::Delta() * kSpeedFactor)));
}

// The order matters: the repulsors come last, so they have the final word over the spacing between
// ships and the height limits.
Vec3 AI_AirPirateAttack::KeptClear(Vec3 point) const {
    point = AIManager::PushedOutOfOtherShips(Owner(), point);
    point.y = std::clamp(point.y, m_MinHeight, m_MaxHeight);
    return AIManager::PushedOutOfAirRepulsors(point);
}

void AI_AirPirateAttack::FireCannons() {
    const Vec3 inward = Normalized(Flattened(-Owner().Position()));
    SceneObject* shot = SpawnEffect(TemplateDataManager::Instance()->m_FXPirateCannonFire, Owner().Position() + inward);
    // Without a shot there is no sound either, and the reload in OnFixedStep still starts anew.
    if (!shot)
        return;
    SoundInterface::Forward(&SoundMusicManager::PlayHighCannonBlast);
    auto& projectile = *shot->Get<ProjectileScript>();
    projectile.m_HitSound = ProjectileScript::kHighExplosion;
    // The target is one unit short of the centre on the ship's side: for a ship at (50, y, 0),
    // inward is (-1, 0, 0) and the target (1, 2, 0) before any push. It is set before the flight
    // path is calculated.
    projectile.m_TargetPosition = AIManager::PushedOutOfCameraRepulsors(kAimPoint - inward);
    projectile.CalculateFlightPath();
}

} // namespace plink
