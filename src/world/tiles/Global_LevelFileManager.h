#pragma once

#include "foundation/Singleton.h"
#include "world/tiles/TileDataRuntime.h"

#include <deque>

namespace plink {

// Reads level texts. A line is a tile: its template, position, rotation as a quaternion, status and optional id.
//
//     Grass_1 (0.8509035, 0, 0) (0, 0, 0, 1) 0 6
class Global_LevelFileManager : public Singleton<Global_LevelFileManager> {
public:
    // Appends the tiles. A line that does not read is logged, under the asset's name, and skipped.
    static void ReadTileDataFromTextAsset(std::string_view mapAsset, std::deque<TileDataRuntime>& tileDataRuntimes,
                                          std::string_view assetName = "level");
    // The site that is exactly there, or -1.
    static int GetTileIndex(Vec3 pos);
};

} // namespace plink
