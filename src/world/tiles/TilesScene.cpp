/*
 * Registers a build recipe for each tile name and adds the map and the tile pools to the scene.
 * One recipe gives a tile its record link, tap handling, look and collider, and the name decides
 * both the model and whether the tile is buildable.
 */
#include "world/tiles/TilesScene.h"

#include "engine/input/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/Strings.h"
#include "presentation/shaders/Tile_ShaderController.h"
#include "world/skins/SkinnedModel.h"
#include "world/tiles/Global_LevelFileManager.h"
#include "world/tiles/Global_TilePoolManager.h"
#include "world/tiles/MapManager.h"
#include "world/tiles/PrebakedHexData.h"
#include "world/tiles/Tile_DataScript.h"
#include "world/tiles/Tile_InteractionScript.h"

namespace plink {

namespace {

constexpr const char* kTileNames[] = {"Grass_1", "Grass_2", "Grass_3", "Sand_Road", "Rock_Court", "Hole_Pond"};
// The flat sides lie 0.8509 / 2 = 0.425 from the centre along x, and the corners 0.8509 / 1.732 =
// 0.491 along z.
constexpr Vec3 kTileHalfSize{PrebakedHexData::kPitch / 2.0f, 0.3f, PrebakedHexData::kPitch / 1.7320508f};

void BuildTile(SceneObject& tile, const std::string& name) {
    tile.Add<Tile_DataScript>().m_IsBuildable = name.starts_with("Grass");
    tile.Add<Tile_InteractionScript>();
    tile.Add<Tile_ShaderController>().m_Renderer = SkinnedModel::AddTo(tile, "island/tiles/" + Strings::ToLower(name));
    // Half the height below the origin, so the collider's top lies at the tile's own level.
    const Vec3 centre = -kUp * kTileHalfSize.y;
    tile.Add<Collider>().SetHexagon({centre - kTileHalfSize, centre + kTileHalfSize});
}

} // namespace

void RegisterTileTemplates() {
    // The recipe captures its name by value, since it runs after this loop's string has gone.
    for (const std::string name : kTileNames)
        Templates::Register("Tiles/" + name, [name](SceneObject& tile) { BuildTile(tile, name); });
}

void AddTiles(SceneObject& root) {
    SceneObject& map = root.AddChild("Map");
    map.Add<PrebakedHexData>();
    map.Add<Global_LevelFileManager>();
    // LoadMap reads this name, so it has to be set before the player data and the pools are both
    // ready.
    map.Add<MapManager>().m_MapTextAsset = "tables/island.level";

    auto& pools = root.AddChild("Tiles").Add<Global_TilePoolManager>();
    pools.m_NumberOfSandTiles = 51;
    pools.m_NumberOfRockTiles = 7;
}

} // namespace plink
