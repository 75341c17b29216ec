/*
 * Ties a building to the map tiles under it and to the record of its place. AddBuildingTo fills
 * the tile slots, the queries read them, and LeaveTiles empties them. AddBuildingTo overwrites
 * slots from the front without clearing the rest, so moving a building needs LeaveTiles first. The
 * building's rotation must also be set before AddBuildingTo, which turns the footprint by it.
 */
#include "world/buildings/Building_DataScript.h"

#include "engine/scene/SceneObject.h"
#include "foundation/Logging.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/BuildingPlacementSettings.h"
#include "world/tiles/TileDataRuntime.h"

namespace plink {

void Building_DataScript::OnCreate() {
    if (BuildingDataManager::HasInstance())
        BuildingDataManager::Instance()->AddBuildingDataScript(*this);
}

// The manager may already be gone when a scene is torn down, hence the test before Instance() is
// used.
void Building_DataScript::OnDestroy() {
    if (BuildingDataManager::HasInstance())
        BuildingDataManager::Instance()->RemoveBuildingDataScript(*this);
}

// Leaves out empty slots, so callers get no null pointers and the size is the number of tiles
// held.
std::vector<TileDataRuntime*> Building_DataScript::ParentTiles() const {
    std::vector<TileDataRuntime*> tiles;
    for (const auto& slot : m_ParentTileRuntimes)
        if (slot)
            tiles.push_back(slot.Get());
    return tiles;
}

// Compares counts only. A footprint of 3 positions that found 2 tiles gives false. The building
// must have BuildingPlacementSettings, as the pointer is not tested here.
bool Building_DataScript::IsBuildingProperlyPlaced() const {
    return Owner().Get<BuildingPlacementSettings>()->m_ActualPositions.size() == ParentTiles().size();
}

bool Building_DataScript::IsBuildingParent(const TileDataRuntime& tileRuntimeToCheck) const {
    return std::ranges::any_of(m_ParentTileRuntimes,
                               [&](const auto& slot) { return slot && slot->m_TileID == tileRuntimeToCheck.m_TileID; });
}

Vec3 Building_DataScript::GetMapBuildingCenter() const {
    const std::vector<TileDataRuntime*> tiles = ParentTiles();
    Vec3 sum(0.0f);
    for (const TileDataRuntime* tile : tiles)
        sum += tile->m_GlobalPosition;
    return tiles.empty() ? Owner().Position() : sum / float(tiles.size());
}

// The set keeps a tile once, even when it is near several of the building's own tiles.
Building_DataScript::Tiles Building_DataScript::GetNearbyMapTilesInclusive(int range) const {
    Tiles nearby;
    for (TileDataRuntime* tile : ParentTiles())
        nearby.merge(tile->GetNearbyMapTilesInclusive(range));
    return nearby;
}

Building_DataScript::Tiles Building_DataScript::GetAdjacentEmptyTiles(MovementType movementType) const {
    Tiles empty;
    if (movementType != MovementType::GROUND)
        return empty;
    for (const TileDataRuntime* parent : ParentTiles())
        for (TileDataRuntime* tile : parent->GetAdjacentTileRuntimes())
            if (!tile->GetGroundUnit() && !tile->IsHole() && !tile->IsBooked() && !tile->GetIsInitialDeployable() &&
                !tile->GetIsNotBuildable())
                empty.insert(tile);
    return empty;
}

void Building_DataScript::AddBuildingTo(TileDataRuntime& mainTileRuntime) {
    Owner().SetPosition(mainTileRuntime.m_GlobalPosition);
    const auto* placement = Owner().Get<BuildingPlacementSettings>();
    if (!placement) {
        Logging::LogError("[AddBuildingTo] Building does not have BuildingPlacementSettings");
        return;
    }
    std::size_t filled = 0;
    // The main tile takes the first slot without a test of whether something stands on it.
    m_ParentTileRuntimes[filled++] = mainTileRuntime;

    // The main tile is taken out because it already has its slot. With offsets (0, 0, 0) and one
    // pitch along x, the first finds no candidate and the second fills slot 1: two tiles for two
    // positions, which IsBuildingProperlyPlaced accepts.
    Tiles candidates = mainTileRuntime.GetNearbyMapTilesInclusive(2);
    candidates.erase(&mainTileRuntime);
    for (const Vec3& offset : placement->m_ActualPositions) {
        const Vec3 target = Owner().Position() + Owner().Rotation() * offset;
        const auto match = std::ranges::find_if(candidates, [&](const TileDataRuntime* tile) {
            // The parent test keeps one tile from filling two slots. An occupied tile is passed
            // over, which leaves the count short and so marks the building as not properly placed.
            return !IsBuildingParent(*tile) && !tile->GetGroundUnit() &&
                   tile->GetDistanceFromPosition(target) <= kSnapDistance;
        });
        if (match != candidates.end() && filled < m_ParentTileRuntimes.size())
            m_ParentTileRuntimes[filled++] = *match;
    }
}

// An angle of 359.6 rounds to 360 and is stored as 0; one of 400 is stored as 40.
void Building_DataScript::RecordPlace() {
    const Vec3 position = Owner().Position();
    m_BuildingData->m_Placed = true;
    m_BuildingData->m_PosX = position.x;
    m_BuildingData->m_PosY = position.y;
    m_BuildingData->m_PosZ = position.z;
    // In whole degrees, as the cloud save has it, so that the rounding of many turns does not add up.
    m_BuildingData->m_Angle = float(RoundToInt(Owner().Euler().y) % 360);
}

// Only the turn about the vertical axis is recorded, so a tilt is not brought back.
void Building_DataScript::MoveToRecordedPlace() {
    Owner().SetPosition({m_BuildingData->m_PosX, m_BuildingData->m_PosY, m_BuildingData->m_PosZ});
    Owner().SetRotation(AngleAxis(m_BuildingData->m_Angle, kUp));
}

void Building_DataScript::LeaveTiles() {
    for (auto& slot : m_ParentTileRuntimes) {
        // AddBuildingTo books nothing, so a held tile may have another unit on it. Only a tile
        // that names this building is freed; the slot is emptied either way, and must be emptied
        // last because it is the way to the tile.
        if (slot && slot->GetGroundUnit() == &Owner())
            slot->SetGroundUnit(nullptr);
        slot = nullptr;
    }
}

} // namespace plink
