/*
 * Gives the tiles of a map their scene objects from the pools, links the road tiles to one another
 * and hands the objects back at the end. Roads come after objects, because a tile's object says
 * whether it is buildable. The road list and the links hold plain pointers into the map's own
 * tiles, so they last only as long as those tiles do.
 */
#include "world/tiles/MapDataRuntime.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/shaders/Tile_ShaderController.h"
#include "world/tiles/Global_TilePoolManager.h"
#include "world/tiles/Tile_DataScript.h"

namespace plink {

namespace {

// Lies between the squared distance of two neighbouring sites, about 0.724 for a pitch of 0.8509,
// and that of the next nearest sites, three times as much or about 2.17.
constexpr float kNeighbourSquaredDistance = 1.0f;

} // namespace

void MapDataRuntime::AcquireTileSceneObjects() {
    for (TileDataRuntime& tile : m_MapTiles)
        SetupTileFor(tile);
}

void MapDataRuntime::SetupTileFor(TileDataRuntime& tileDataRuntime) {
    if (!Global_TilePoolManager::IsTileName(tileDataRuntime.m_TileTypeName))
        return;
    SceneObject* object = Global_TilePoolManager::Instance()->GetFreeTile(tileDataRuntime.m_TileTypeName);
    if (!object)
        return;
    object->SetPosition(tileDataRuntime.m_GlobalPosition);
    object->SetRotation(tileDataRuntime.m_Rotation);
    object->Get<Tile_DataScript>()->m_TileData = tileDataRuntime;
    tileDataRuntime.m_TileObject = object;
    tileDataRuntime.m_TileShaderController = object->Get<Tile_ShaderController>();
    if (const auto& look = tileDataRuntime.m_TileShaderController; look && look->m_Renderer)
        look->m_Renderer->SetEnabled(true);
}

void MapDataRuntime::SetupRoads() {
    for (TileDataRuntime& tile : m_MapTiles)
        if (tile.m_TileObject && !tile.m_TileObject->Get<Tile_DataScript>()->m_IsBuildable && !tile.IsHole())
            m_RoadTiles.push_back(&tile);
    for (TileDataRuntime* a : m_RoadTiles) {
        for (TileDataRuntime* b : m_RoadTiles) {
            // The loops meet each pair twice, as (a, b) and (b, a). The link test skips the second
            // meeting, so neither tile lists the other twice.
            if (a == b || SquaredLength(a->m_GlobalPosition - b->m_GlobalPosition) > kNeighbourSquaredDistance ||
                a->IsAdjacentNonDistrict(*b))
                continue;
            a->AddAdjacentRuntime(*b);
            b->AddAdjacentRuntime(*a);
        }
    }
}

void MapDataRuntime::ReleaseTileSceneObjects() {
    // Emptied before the check, so the list goes even when the pools no longer exist.
    m_RoadTiles.clear();
    if (!Global_TilePoolManager::HasInstance())
        return;
    // Forgetting the object keeps a second release from putting it into its pool twice.
    for (TileDataRuntime& tile : m_MapTiles)
        Global_TilePoolManager::Instance()->ReturnTile(std::exchange(tile.m_TileObject, nullptr).Get());
}

} // namespace plink
