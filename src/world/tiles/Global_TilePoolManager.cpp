/*
 * Keeps hidden tiles ready by template name, hands them out and takes them back, and answers
 * questions about the tiles in play. OnStart fills the pools; after that a tile travels from
 * GetFreeTile to the map and back through ReturnTile, which files it by its object name. The
 * searches and the booking of footprints look only at m_ActiveTiles, which is filled through
 * RegisterActiveTile and not by GetFreeTile itself.
 */
#include "world/tiles/Global_TilePoolManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "world/buildings/BuildingPlacementSettings.h"
#include "world/buildings/Building_DataScript.h"
#include "world/tiles/Tile_DataScript.h"
#include "world/tiles/Tile_InteractionScript.h"

namespace plink {

namespace {

// Ties the start of a template's name to the member holding its number of copies. As a member
// pointer it is read from the manager when the pools are made, so changed counts take effect until
// then.
struct TileKind {
    std::string_view prefix;
    int Global_TilePoolManager::*count;
};

constexpr TileKind kKinds[] = {{"Grass", &Global_TilePoolManager::m_NumberOfGrassTiles},
                               {"Rock", &Global_TilePoolManager::m_NumberOfRockTiles},
                               {"Sand", &Global_TilePoolManager::m_NumberOfSandTiles},
                               {"Hole", &Global_TilePoolManager::m_NumberOfHoleTiles}};

// "Grass_1" is of the kind "Grass". Case matters, and a name that starts with none of the prefixes
// gives null.
const TileKind* KindOf(std::string_view tileName) {
    const TileKind* kind =
        std::ranges::find_if(kKinds, [&](const TileKind& k) { return tileName.starts_with(k.prefix); });
    return kind != std::end(kKinds) ? kind : nullptr;
}

const Tile_DataScript& DataOf(const SceneObject* tile) {
    return *tile->Get<Tile_DataScript>();
}

} // namespace

bool Global_TilePoolManager::IsTileName(std::string_view tileName) {
    return KindOf(tileName) != nullptr;
}

void Global_TilePoolManager::OnStart() {
    CreateTilesForPooling();
    // Set before the event, so that a listener that checks the flag finds the pools ready.
    m_TilePoolsReady = true;
    GlobalEvents::SendTilePoolLoaded();
}

void Global_TilePoolManager::CreateTilesForPooling() {
    for (const ObjectTemplate& tileTemplate : TemplateDataManager::Instance()->m_TileTemplates) {
        // The entry is made before the kind is checked. A template of unknown kind thus keeps an
        // empty pool, and GetFreeTile can still build its tiles one by one.
        auto& pool = m_TilePoolDictionary[tileTemplate.name];
        const TileKind* kind = KindOf(tileTemplate.name);
        if (!kind) {
            Logging::LogError("Global_TilePoolManager: unknown kind of tile: " + tileTemplate.name);
            continue;
        }
        const auto buildHidden = [&](SceneObject& tile) {
            tileTemplate.build(tile);
            tile.SetActive(false);
        };
        // The count holds for each template and not for the kind: two grass templates at 30 make
        // 60 tiles.
        for (int copy = 0; copy < this->*kind->count; ++copy)
            pool.emplace_back(Instantiate(tileTemplate.name, buildHidden, &Owner()));
    }
}

SceneObject* Global_TilePoolManager::GetFreeTile(const std::string& tileName) {
    const auto pool = m_TilePoolDictionary.find(tileName);
    if (pool == m_TilePoolDictionary.end()) {
        Logging::LogError("Global_TilePoolManager: cannot get free tile from dictionary pool of type: " + tileName);
        return nullptr;
    }
    if (pool->second.empty()) {
        // An empty pool builds a tile on demand. It is not added to the pool here, but joins it
        // when ReturnTile gets it back, which is how a pool grows.
        SceneObject* tile = Instantiate(GetTileFromTemplateManager(tileName), &Owner());
        if (!tile)
            Logging::LogError("Global_TilePoolManager: there is no tile template named " + tileName);
        return tile;
    }
    SceneObject& tile = *pool->second.front();
    // Taken from the front and returned at the back, so the tile that has waited longest goes out
    // first.
    pool->second.pop_front();
    tile.SetActive(true);
    return &tile;
}

ObjectTemplate Global_TilePoolManager::GetTileFromTemplateManager(std::string_view tileName) {
    const auto& templates = TemplateDataManager::Instance()->m_TileTemplates;
    const auto found = std::ranges::find(templates, tileName, &ObjectTemplate::name);
    // A miss gives a template with no name, not an error.
    return found != templates.end() ? *found : ObjectTemplate{};
}

void Global_TilePoolManager::ReturnTile(SceneObject* tile) {
    if (!tile)
        return;
    // GetFreeTile hands tiles out as they are, so the traces of the last use are cleared here.
    tile->SetRotation(kNoRotation);
    tile->Get<Tile_InteractionScript>()->ResetPlayerDistrictTile();
    // The object's name is the key to its pool; a tile renamed in play would be hidden but never
    // handed out again.
    if (const auto pool = m_TilePoolDictionary.find(tile->Name()); pool != m_TilePoolDictionary.end())
        pool->second.emplace_back(tile);
    tile->SetActive(false);
}

SceneObject& Global_TilePoolManager::ReturnTileWithID(int tileID) {
    // Searches from the back, so the tile registered last wins if two share an id. Tiles without
    // data are passed over.
    const auto found = std::find_if(m_ActiveTiles.rbegin(), m_ActiveTiles.rend(), [tileID](const SceneObject* tile) {
        return DataOf(tile).m_TileData && DataOf(tile).m_TileData->m_TileID == tileID;
    });
    // Each miss adds another child to the manager.
    return found != m_ActiveTiles.rend() ? **found : Owner().AddChild("NoTile");
}

void Global_TilePoolManager::AddPathTile(SceneObject& tile) {
    m_TempPathTiles.emplace_back(tile);
}

int Global_TilePoolManager::GetBuildableTileCount() const {
    return int(
        std::ranges::count_if(m_ActiveTiles, [](const SceneObject* tile) { return DataOf(tile).IsFreeFor(nullptr); }));
}

SceneObject* Global_TilePoolManager::GetClosestBuildableTile(Vec3 worldPosition) const {
    // Squared distance on the ground, enough for comparing: an offset of (3, 7, 4) counts as 9 +
    // 16 = 25.
    const auto distance = [&](const SceneObject* tile) {
        return SquaredLength((tile->Position() - worldPosition) * Vec3(1.0f, 0.0f, 1.0f));
    };
    SceneObject* closest = nullptr;
    // The cheap distance test runs first, so only nearer tiles are asked whether they are free. On
    // a tie the earlier tile stays.
    for (SceneObject* tile : m_ActiveTiles)
        if ((!closest || distance(tile) < distance(closest)) && DataOf(tile).IsFreeFor(nullptr))
            closest = tile;
    return closest;
}

bool Global_TilePoolManager::ParentBuildingToTiles(SceneObject& building) {
    auto& data = *building.Get<Building_DataScript>();
    // The building lets go of its old tiles before the search, and does not get them back if the
    // new footprint fails.
    data.LeaveTiles();

    auto& slots = data.m_ParentTileRuntimes;
    std::vector<TileDataRuntime*> tiles;
    for (const Vec3& offset : building.Get<BuildingPlacementSettings>()->m_ActualPositions) {
        // The offsets turn with the building: at (2, 0, 3), turned half round, the offset (1, 0,
        // 0) points to (1, 0, 3).
        const Vec3 target = building.Position() + building.Rotation() * offset;
        const auto tile = std::ranges::find_if(m_ActiveTiles, [&](const SceneObject* candidate) {
            // Unlike the search for the closest tile, this distance includes height.
            return glm::distance(candidate->Position(), target) < Building_DataScript::kSnapDistance &&
                   DataOf(candidate).IsFreeFor(&building);
        });
        // Fails at the first position without a free tile, or when the footprint needs more tiles
        // than the building has slots.
        if (tile == m_ActiveTiles.end() || tiles.size() == slots.size())
            return false;
        tiles.push_back(DataOf(*tile).m_TileData.Get());
    }
    // Booking waits until every position has its tile, so a failure above leaves no tile half
    // booked.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->SetGroundUnit(&building);
        slots[i] = tiles[i];
    }
    return true;
}

} // namespace plink
