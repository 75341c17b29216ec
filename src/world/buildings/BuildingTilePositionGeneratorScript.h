#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

// A modeller's aid: finds which of the 19 tile centres around its object the object's model covers, seen from above.
class BuildingTilePositionGeneratorScript : public Component {
public:
    void GeneratePositions();

    void OnStart() override { GeneratePositions(); }

    // Side by side: the object's own position and two rings around it, each ring starting straight ahead.
    std::vector<Vec3> m_PositionsToCheck;
    std::vector<Vec3> m_DirectionToCheck;
    std::vector<bool> m_IsPartOfBuilding;
    // Those that are covered.
    std::vector<Vec3> m_PossibleTilePositions;
};

} // namespace plink
