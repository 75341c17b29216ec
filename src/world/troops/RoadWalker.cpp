/*
 * Walks a troop along the roads by sliding it between the centres of two neighbouring tiles. One
 * countdown serves both walking and resting, and the troop's state says which of them it measures.
 * A starting tile has to be given before anything moves.
 */
#include "world/troops/RoadWalker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "world/tiles/TileDataRuntime.h"
#include "world/troops/PeaceWander.h"
#include "world/troops/Steering.h"

namespace plink {

// Leaves the next tile and the progress alone. A caller that sets down a troop which has walked
// before must also put it in Init.
void RoadWalker::AddCurrentTrackedTile(TileDataRuntime& tileRuntime) {
    m_CurrentTile = tileRuntime;
}

void RoadWalker::Walk() {
    if (!m_CurrentTile)
        return;
    switch (m_Troop.m_AIState) {
    case AIState::Init:
        m_NavigationProgress = 0.0f;
        m_StateDurationRemaining = DrawMoveDuration();
        ChooseNextTile();
        Halt();
        break;
    case AIState::Idle:
        if ((m_StateDurationRemaining -= Time::Delta()) <= 0.0f) {
            m_StateDurationRemaining = DrawMoveDuration();
            ShowWalking(true);
            m_Troop.m_AIState = AIState::Moving;
        }
        break;
    case AIState::Moving:
        // There is no next tile yet when a troop began in Idle and so skipped Init, or when no
        // neighbour was found. It then rests and tries again.
        if (m_NextTile) {
            Advance();
        } else {
            m_StateDurationRemaining = m_Troop.DrawIdleDuration();
            ChooseNextTile();
            Halt();
        }
        break;
    default:
        break;
    }
}

void RoadWalker::Halt() {
    ShowWalking(false);
    m_Troop.m_AIState = AIState::Idle;
}

void RoadWalker::Advance() {
    SceneObject& body = m_Troop.Owner();
    m_NavigationProgress += m_Speed * Time::Delta() * m_Troop.SpeedFactor();
    if (m_NavigationProgress > 1.0f) {
        // The surplus is carried over to keep the pace even: 0.95 plus a step of 0.1 leaves 0.05
        // of the next stretch.
        m_NavigationProgress -= 1.0f;
        // The current tile is still the one it came from, so excluding it prevents a turn back.
        // This must come before the exchange below.
        TileDataRuntime* onward = m_NextTile->GetRandomAdjacentTileRuntimeExcept(m_CurrentTile.Get());
        m_CurrentTile = std::exchange(m_NextTile, onward);
        // At a dead end it stops on the tile and may choose the way it came. The walking time that
        // was left now counts down as its rest.
        if (!onward) {
            m_NavigationProgress = 0.0f;
            body.SetPosition(m_CurrentTile->m_GlobalPosition);
            ChooseNextTile();
            Halt();
            return;
        }
    }

    const Vec3 from = m_CurrentTile->m_GlobalPosition;
    const Vec3 to = m_NextTile->m_GlobalPosition;
    body.SetPosition(Lerp(from, to, m_NavigationProgress));
    TurnTowards(body, to - from, m_RotationSpeed * Time::Delta());
    // A rest can begin between two tiles. The next tile and the progress are kept, so the walk
    // resumes from the same spot.
    if ((m_StateDurationRemaining -= Time::Delta()) < 0.0f) {
        m_StateDurationRemaining = m_Troop.DrawIdleDuration();
        Halt();
    }
}

void RoadWalker::ChooseNextTile() {
    m_NextTile = m_CurrentTile->GetRandomAdjacentTileRuntimeExcept(nullptr);
}

float RoadWalker::DrawMoveDuration() const {
    return Random::Range(m_MinMoveDuration, m_MaxMoveDuration);
}

} // namespace plink
