/*
 * Alternates a troop between RoadWalker's walking and Flyer's flying. A timer ends each period on
 * the ground or in the air, and a timed rise or descent leads to the other. Enter resets what the
 * modes share, above all m_AIState, which both bases read: each mode must begin in Init so as not
 * to go on from the other's state.
 */
#include "world/troops/AI_MixedPeaceWander.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "world/tiles/MapManager.h"
#include "world/tiles/TileDataRuntime.h"
#include "world/troops/AIManager.h"

namespace plink {

namespace {

constexpr float kEarlyTakeOffSeconds = 5.0f;
constexpr int kMaxLandingDraws = 16;

} // namespace

void AI_MixedPeaceWander::Initialize(bool startGround) {
    m_WanderTimer = startGround ? DrawWanderDuration() : kEarlyTakeOffSeconds;
    Animate("LAND", true);
    Enter(WanderMode::GROUND);
}

void AI_MixedPeaceWander::StartTakeOff() {
    // The test is made at the height where the rise ends, since a troop may walk beneath a sphere
    // but must not come up inside one.
    if (m_WanderState != WanderMode::GROUND || AIManager::AirRepulsorAt(Owner().Position() + kUp * m_LiftOffHeight))
        return;
    m_WanderState = WanderMode::TAKINGOFF;
    m_CachedPos = Owner().Position();
    Animate("LAND", false);
    Animate("TRANSIT", true);
}

void AI_MixedPeaceWander::StartLanding() {
    if (m_WanderState != WanderMode::FLYING || !MapManager::HasInstance())
        return;
    // A draw fails if there is no tile or if a sphere covers the point above it. When all the
    // draws fail the troop is still FLYING, and UpdatePeriod gives it another whole period in the
    // air.
    for (int draw = 0; draw < kMaxLandingDraws; ++draw) {
        m_LandingSpot = MapManager::Instance()->GetRandomRoadTile();
        if (m_LandingSpot && !AIManager::AirRepulsorAt(LandingPoint())) {
            m_WanderState = WanderMode::LANDING;
            // Replaces the waypoints of the flight that was broken off, which would otherwise be
            // followed first.
            return SetIntermediateWaypoints(LandingPoint());
        }
    }
}

void AI_MixedPeaceWander::OnFrame() {
    // The timer stands still during a rise or a descent, so the period drawn when one begins is
    // spent wholly in the mode that follows.
    if (m_WanderState == WanderMode::GROUND || m_WanderState == WanderMode::FLYING)
        UpdatePeriod();
    switch (m_WanderState) {
    case WanderMode::GROUND:
        return Walk();
    case WanderMode::TAKINGOFF:
        return UpdateTakeOff();
    case WanderMode::FLYING:
        return UpdateFlight();
    case WanderMode::LANDING:
        return UpdateLanding();
    }
}

void AI_MixedPeaceWander::UpdatePeriod() {
    if ((m_WanderTimer -= Time::Delta()) > 0.0f)
        return;
    if (m_WanderState == WanderMode::FLYING)
        StartLanding();
    else
        StartTakeOff();
    // One that has no room overhead walks on until it has.
    if (m_WanderState != WanderMode::GROUND)
        m_WanderTimer = DrawWanderDuration();
}

void AI_MixedPeaceWander::UpdateTakeOff() {
    m_Timer += Time::Delta();
    // Below zero until the delay is over. With a delay of 1 second and a rise of 5, it reaches 1
    // after 6 seconds.
    const float progress = (m_Timer - m_TakeoffDelay) / m_LiftOffDuration;
    Owner().SetPosition(Lerp(m_CachedPos, m_CachedPos + kUp * m_LiftOffHeight, progress));
    if (progress >= 1.0f)
        Enter(WanderMode::FLYING);
}

void AI_MixedPeaceWander::UpdateFlight() {
    if (m_AIState == AIState::Idle) {
        if (Hover())
            Animate("IDLE", false);
        return;
    }
    if (m_AIState == AIState::Init) {
        // Set once for each flight and not after each rest, so the destinations spread around the
        // point where the rise ended.
        m_StartPosition = Owner().Position();
        m_DestinationPosition = GetDestination();
        m_IdleDurationRemaining = DrawIdleDuration();
    } else if (const Outcome outcome = Wander(m_MaxSpeed); outcome == Outcome::Flying) {
        return;
    } else if (outcome == Outcome::Arrived) {
        // Only an arrival earns a new rest. After TooFar the old one is still used up, so the next
        // Hover ends at once and draws a destination around the island's centre.
        m_IdleDurationRemaining = DrawIdleDuration();
    }
    m_AIState = AIState::Idle;
    Animate("IDLE", true);
}

void AI_MixedPeaceWander::UpdateLanding() {
    // Without a tile there is no landing point to compute, so the troop flies on for whatever time
    // the timer holds.
    if (!m_LandingSpot)
        return Enter(WanderMode::FLYING);
    if (!m_IsAboveLandingSpot) {
        if (!HasReached(LandingPoint()))
            return FlyTowards(LandingPoint(), m_MaxSpeed);
        m_IsAboveLandingSpot = true;
        Animate("LAND", true);
        Animate("TRANSIT", true);
    }
    m_Timer += Time::Delta();
    const float progress = m_Timer / m_LandingDuration;
    // The descent starts from the landing point itself and not from the troop's position.
    // HasReached keeps the jump between them below a tenth of a unit.
    Owner().SetPosition(Lerp(LandingPoint(), m_LandingSpot->m_GlobalPosition, progress));
    if (progress >= 1.0f) {
        // Walking has to go on from this tile. Init then makes Walk choose a new neighbour and
        // drop the progress left from before the take-off.
        AddCurrentTrackedTile(*m_LandingSpot);
        Enter(WanderMode::GROUND);
    }
}

void AI_MixedPeaceWander::Enter(WanderMode mode) {
    m_WanderState = mode;
    m_AIState = AIState::Init;
    // StartTakeOff and StartLanding do not reset the timer themselves and count on this zero.
    m_Timer = 0.0f;
    m_IsAboveLandingSpot = false;
    Animate("TRANSIT", false);
}

Vec3 AI_MixedPeaceWander::LandingPoint() const {
    return m_LandingSpot->m_GlobalPosition + kUp * m_LandingHeight;
}

float AI_MixedPeaceWander::DrawWanderDuration() const {
    return Random::Range(m_MinWanderDuration, m_MaxWanderDuration);
}

} // namespace plink
