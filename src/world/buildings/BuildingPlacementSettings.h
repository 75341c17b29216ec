#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

// The room that a building takes.
class BuildingPlacementSettings : public Component {
public:
    float m_ScaffoldingOffset = 0.0f;
    float m_InitialRotation = 30.0f;
    float m_InitialScale = 100.0f;
    Vec3 m_ScaffoldingPositionOffset{0.0f};
    float m_MaxHeight = 0.0f;
    // The footprint: the centre of each tile that it covers, in its own unscaled frame.
    std::vector<Vec3> m_ActualPositions;
};

} // namespace plink
