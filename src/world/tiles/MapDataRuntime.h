#pragma once

#include "world/tiles/TileDataRuntime.h"

#include <deque>

namespace plink {

// The island's tiles and the network of roads on which ground troops walk.
class MapDataRuntime {
public:
    void AcquireTileSceneObjects();
    // Leaves a tile that the pools cannot supply without an object.
    static void SetupTileFor(TileDataRuntime& tileDataRuntime);
    // After the objects, which say what is a road.
    void SetupRoads();
    void ReleaseTileSceneObjects();

    // In the order of the level text.
    std::deque<TileDataRuntime> m_MapTiles;
    std::vector<TileDataRuntime*> m_RoadTiles;
};

} // namespace plink
