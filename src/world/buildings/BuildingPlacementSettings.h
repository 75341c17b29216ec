#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

struct ObjectTemplate;

// The room that a building takes, and where its effects stand. The template sets it. Offsets are in the building's own
// frame, whose origin is the centre of its first tile, and turns are in degrees about the vertical axis.
class BuildingPlacementSettings : public Component {
public:
    // Each puts the building there, turns it (by its initial turn; by a sixth) and then moves it by its offset.
    void ApplyInitialRotationToBuilding(Vec3 position) { TurnAt(position, m_InitialRotation); }
    void ApplyRotationToBuilding(Vec3 position) { TurnAt(position, kTurnStep); }

    // Plays an effect over the footprint.
    void SpawnOnFootprint(const ObjectTemplate& effect) const;
    // The one for its size.
    void SpawnScaffolding() const;

    // From one side of a tile to the next.
    static constexpr float kTurnStep = 60.0f;

    float m_ScaffoldingOffset = 0.0f;
    // A new building is turned by this and half a step.
    float m_InitialRotation = 30.0f;
    float m_InitialScale = 100.0f;
    Vec3 m_ScaffoldingPositionOffset{0.0f};
    Vec3 m_PositionOffset{0.0f};
    float m_MaxHeight = 0.0f;
    float m_CenterHeight = 0.3f;
    float m_IconHeight = 0.5f;
    bool m_BlocksNavigation = true;
    bool m_Targetable = false;
    // The footprint: the centre of each tile that it covers, unscaled.
    std::vector<Vec3> m_ActualPositions;

private:
    void TurnAt(Vec3 position, float degrees);
};

} // namespace plink
