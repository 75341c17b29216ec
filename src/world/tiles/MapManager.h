#pragma once

#include "foundation/Singleton.h"
#include "world/tiles/MapDataRuntime.h"

namespace plink {

class UserData;

// Builds the island's ground from its level text, once, as soon as both the player and the tile pools are ready, and
// then raises OnLoadSceneDataComplete.
class MapManager : public Singleton<MapManager> {
public:
    void LoadMap();
    // Null, with an error, when the map has no roads.
    TileDataRuntime* GetRandomRoadTile() const;
    // Null until the map is built.
    MapDataRuntime* GetMapData() const { return m_MapDataRuntime.get(); }
    void ReleaseTiles();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleaseTiles(); }

    // The level text's resource name.
    std::string m_MapTextAsset;

private:
    void HandlePlayerDataLoaded(UserData&);
    void HandleTilePoolLoaded();
    void LoadWhenReady();

    std::unique_ptr<MapDataRuntime> m_MapDataRuntime;
    bool m_PlayerDataLoaded = false;
    bool m_TilePoolDataLoaded = false;
    bool m_MapLoaded = false;
};

} // namespace plink
