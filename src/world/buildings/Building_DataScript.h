#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/buildings/BuildingCreatedData.h"

#include <array>
#include <set>

namespace plink {

class TileDataRuntime;
enum class MovementType;

// What a building on the island is and which tiles it stands on. It lists its building with BuildingDataManager.
class Building_DataScript : public Component {
public:
    using Tiles = std::set<TileDataRuntime*>;

    // How near a position of the footprint must be to the centre of its tile.
    static constexpr float kSnapDistance = 0.1f;

    // Every position of its footprint has a tile.
    bool IsBuildingProperlyPlaced() const;
    int GetNumberOfParentTiles() const { return int(ParentTiles().size()); }
    // By the tile's id.
    bool IsBuildingParent(const TileDataRuntime& tileRuntimeToCheck) const;
    // The middle of its tiles; without any, its own position.
    Vec3 GetMapBuildingCenter() const;
    // Its tiles and those within that many steps of them.
    Tiles GetNearbyMapTilesInclusive(int range) const;
    // The tiles beside it on which nothing stands or may come to stand. None but for GROUND.
    Tiles GetAdjacentEmptyTiles(MovementType movementType) const;
    // Stands it on the tile and takes those of the free tiles around that lie under its footprint, without booking any.
    void AddBuildingTo(TileDataRuntime& mainTileRuntime);

    // Copies the building's position and angle into its record, as placed; and the reverse.
    void RecordPlace();
    void MoveToRecordedPlace();
    // Frees its tiles at once.
    void LeaveTiles();

    void OnCreate() override;
    void OnDestroy() override;

    // Shared with the player's list once the building is theirs. Never null.
    std::shared_ptr<BuildingCreatedData> m_BuildingData = std::make_shared<BuildingCreatedData>();
    // In the order of the footprint.
    std::array<Handle<TileDataRuntime>, 7> m_ParentTileRuntimes;

private:
    std::vector<TileDataRuntime*> ParentTiles() const;
};

} // namespace plink
