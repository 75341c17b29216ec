#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"

#include <deque>
#include <map>

namespace plink {

// Owns every tile object, as its children: hidden ones wait in a pool for each template until the map takes them. It
// also knows which tiles are free to build on, and books a building's footprint on them.
class Global_TilePoolManager : public Singleton<Global_TilePoolManager> {
public:
    // "Grass", "Rock", "Sand" or "Hole" begins the name of every tile template.
    static bool IsTileName(std::string_view tileName);

    void CreateTilesForPooling();
    // A shown tile of that template; null, with an error, when there is no such template.
    SceneObject* GetFreeTile(const std::string& tileName);
    static ObjectTemplate GetTileFromTemplateManager(std::string_view tileName);
    void ReturnTile(SceneObject* tile);
    // The last active tile with that id; failing that, a new empty object.
    SceneObject& ReturnTileWithID(int tileID);

    void RegisterActiveTile(SceneObject& tile) { m_ActiveTiles.push_back(&tile); }
    void UnregisterActiveTile(SceneObject& tile) { std::erase(m_ActiveTiles, &tile); }
    void AddPathTile(SceneObject& tile);
    void RemovePathTile(const SceneObject& tile) { std::erase(m_TempPathTiles, &tile); }

    int GetBuildableTileCount() const;
    // Heights are ignored. Null when the island is full.
    SceneObject* GetClosestBuildableTile(Vec3 worldPosition) const;
    // Frees the building's tiles and books those under its footprint: all of them, or none and false.
    bool ParentBuildingToTiles(SceneObject& building);

    void OnStart() override;

    // In the order of showing. Each leaves the list when it is hidden or destroyed.
    std::vector<SceneObject*> m_ActiveTiles;
    bool m_TilePoolsReady = false;

    // Copies made at the start, of each template of that kind. A pool that runs dry grows.
    int m_NumberOfHoleTiles = 3;
    int m_NumberOfGrassTiles = 30;
    int m_NumberOfRockTiles = 25;
    int m_NumberOfSandTiles = 20;

private:
    void Initialise() override { ReportDuplicate(); }

    std::map<std::string, std::deque<Handle<SceneObject>>> m_TilePoolDictionary;
    std::vector<Handle<SceneObject>> m_TempPathTiles;
};

} // namespace plink
