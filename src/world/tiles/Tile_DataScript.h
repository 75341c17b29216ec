#pragma once

#include "engine/scene/Component.h"
#include "world/tiles/TileDataRuntime.h"

namespace plink {

// Ties a tile object to the record of the tile that it shows.
class Tile_DataScript : public Component {
public:
    // Buildable, and with no building on it but the given one.
    bool IsFreeFor(const SceneObject* building) const {
        return m_IsBuildable && m_TileData && (!m_TileData->GetGroundUnit() || m_TileData->GetGroundUnit() == building);
    }

    Handle<TileDataRuntime> m_TileData;
    // A tile that is neither buildable nor a hole is a road.
    bool m_IsBuildable = true;
};

} // namespace plink
