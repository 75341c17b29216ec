#pragma once

#include "engine/scene/Handle.h"

namespace plink {

class PeaceWander;
class TileDataRuntime;

// A second base for a troop that walks: it goes from road tile to road tile, turns back only at a dead end, and rests
// now and then.
class RoadWalker {
public:
    // The tile that it stands on.
    void AddCurrentTrackedTile(TileDataRuntime& tileRuntime);

    // Tiles a second, and radians a second.
    float m_Speed = 0.0f;
    float m_RotationSpeed = 3.0f;
    float m_MinMoveDuration = 10.0f, m_MaxMoveDuration = 20.0f;
    // Seconds left to walk or to rest.
    float m_StateDurationRemaining = 0.0f;

protected:
    explicit RoadWalker(PeaceWander& troop) : m_Troop(troop) {}
    ~RoadWalker() = default;

    // One step of the troop's present state.
    void Walk();
    // Goes to Idle and leaves the remaining time as it is.
    void Halt();
    virtual void ShowWalking(bool walking) = 0;

private:
    void Advance();
    void ChooseNextTile();
    float DrawMoveDuration() const;

    PeaceWander& m_Troop;
    Handle<TileDataRuntime> m_CurrentTile, m_NextTile;
    // From the current tile to the next, 0 to 1.
    float m_NavigationProgress = 0.0f;
};

} // namespace plink
