/*
 * Waits for the player data and the tile pools, builds the map once both are there, and picks road
 * tiles at random. The two may become ready in either order, before or after this component is
 * enabled, so OnEnable and both handlers end in the same check. The manager owns the map data, and
 * a new LoadMap destroys the tiles that earlier plain pointers refer to.
 */
#include "world/tiles/MapManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "player_data/account/UserAccountManager.h"
#include "world/tiles/Global_LevelFileManager.h"
#include "world/tiles/Global_TilePoolManager.h"

namespace plink {

void MapManager::OnEnable() {
    RegisterInstance();
    // An event raised before the handlers are added would be missed, so the present state is read
    // as well.
    m_PlayerDataLoaded = UserAccountManager::HasInstance() && UserAccountManager::Instance()->IsUserDataReady();
    m_TilePoolDataLoaded =
        Global_TilePoolManager::HasInstance() && Global_TilePoolManager::Instance()->m_TilePoolsReady;
    LoadWhenReady();
    GlobalEvents::OnPlayerDataLoaded.Add(this, &MapManager::HandlePlayerDataLoaded);
    GlobalEvents::OnTilePoolLoaded.Add(this, &MapManager::HandleTilePoolLoaded);
}

void MapManager::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.Remove(this, &MapManager::HandlePlayerDataLoaded);
    GlobalEvents::OnTilePoolLoaded.Remove(this, &MapManager::HandleTilePoolLoaded);
}

void MapManager::HandlePlayerDataLoaded(UserData&) {
    m_PlayerDataLoaded = true;
    LoadWhenReady();
}

void MapManager::HandleTilePoolLoaded() {
    m_TilePoolDataLoaded = true;
    LoadWhenReady();
}

void MapManager::LoadWhenReady() {
    // The exchange is reached only when both flags are set, so an early call does not use up the
    // single load. It also stops a repeated event, or a second enabling, from building the map
    // again.
    if (!m_PlayerDataLoaded || !m_TilePoolDataLoaded || std::exchange(m_MapLoaded, true))
        return;
    LoadMap();
    GlobalEvents::SendLoadSceneDataCompleteEvent();
}

void MapManager::LoadMap() {
    // The old data holds the links to its pooled objects, so they go back before it is replaced.
    ReleaseTiles();
    m_MapDataRuntime = std::make_unique<MapDataRuntime>();
    Global_LevelFileManager::ReadTileDataFromTextAsset(Resources::Require(m_MapTextAsset), m_MapDataRuntime->m_MapTiles,
                                                       m_MapTextAsset);
    m_MapDataRuntime->AcquireTileSceneObjects();
    m_MapDataRuntime->SetupRoads();
}

TileDataRuntime* MapManager::GetRandomRoadTile() const {
    if (!m_MapDataRuntime || m_MapDataRuntime->m_RoadTiles.empty()) {
        Logging::LogError("[MapManager] The map has no road tile");
        return nullptr;
    }
    const auto& roads = m_MapDataRuntime->m_RoadTiles;
    return roads[Random::Range(0, int(roads.size()))];
}

void MapManager::ReleaseTiles() {
    if (m_MapDataRuntime)
        m_MapDataRuntime->ReleaseTileSceneObjects();
}

} // namespace plink
