#pragma once

#include "economy/story/PlinkBuildingType.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "foundation/Singleton.h"
#include "world/buildings/BuildingCostData.h"
#include "world/buildings/BuildingUnlockData.h"

#include <map>
#include <string_view>

namespace plink {

class Building_DataScript;
class UserData;
struct BuildingCreatedData;

// Everything between the building catalogue and the island: the price of the next building, the one building that is
// being edited, buying, moving and storing it, and putting the saved buildings back after a load. The player's record
// owns the buildings' records; an object on the island shares its own.
class BuildingDataManager : public Singleton<BuildingDataManager> {
public:
    // --- The catalogue and the price (BuildingDataManager.cpp)

    void StartLoadingData();
    void StartLoadingBuildingData();
    // A line that does not read is logged, and leaves an empty row.
    static std::vector<BuildingUnlockData> ReadCatalogue(std::string_view table);
    // Works the price out from the number of buildings bought.
    void StartLoadingCostData();
    // One price for every kind.
    const PlinkNumber& GetNextBuildingCost() const { return m_UpgradeCost; }
    void IncrementUpgradeCost();

    // --- Editing (BuildingDataManager_Editing.cpp)

    // Stands a see-through building on the free tile nearest the view, selects it and sends the camera there, in edit
    // mode. With a catalogue row it is a new one, which confirming pays for; without, the first of that kind in the
    // inventory. The caller checks the price and the unlock before, and raises the edit-mode events after. Null, with
    // nothing changed, when the island is full, the kind is unknown or none is stored.
    SceneObject* CreateBuildingForPlacement(std::string_view techName, const BuildingUnlockData* rowToBuy = nullptr);
    // Selects a building that stands on the island, and its first tile, and makes it see-through. Returns where the
    // camera should look.
    Vec3 PickUpBuilding(SceneObject& building);

    // The building being edited, or null.
    SceneObject* GetSelectedInstanceBuilding() const;
    // Raises OnSelectBuilding.
    void SetSelectedInstanceBuilding(SceneObject* newBuilding);
    // Selects it and books the tiles under it; where it does not fit, it has none and turns red.
    void ParentBuildingToTiles(SceneObject* buildingToParent);
    // Moves the selected building to the tile, if that is free to build on.
    void ReparentSelectedBuildingToTiles(SceneObject& tile);
    // Ends the edit: a building that was never confirmed goes, and a moved one stays if it fits or else goes back.
    void DeselectPrevBuilding();

    void AddBuildingDataScript(Building_DataScript& dataScript) { m_AllRuntimeBuildings.push_back(&dataScript); }
    void RemoveBuildingDataScript(Building_DataScript& dataScript) { std::erase(m_AllRuntimeBuildings, &dataScript); }

    // --- Acquiring (BuildingDataManager_Acquiring.cpp)

    // Into the inventory. An id that is no building's is logged and refused.
    void GetRewardBuilding(const std::string& technicalName, int quantity, bool addToCount);
    // Collects an icon for each coming HQ level that unlocks a building.
    void CheckForHQLevelLockedItems();

    // --- Kinds (BuildingDataManager_Kinds.cpp)

    bool IsGemBuilding(std::string_view techName) const;
    bool IsSeasonalBuilding(std::string_view techName) const;
    // These three go by the name alone. A type that is not a tree's matches nothing.
    static bool IsVaziStorage(std::string_view techName);
    static bool IsTower(std::string_view techName);
    static bool IsTree(std::string_view techName, PlinkBuildingType treeType);

    void OnEnable() override;
    void OnStart() override { StartLoadingData(); }
    void OnDisable() override;

    bool m_BuildingDataLoaded = false;
    std::vector<BuildingCostData> m_CostData;
    // The catalogue, in the table's order.
    std::vector<BuildingUnlockData> m_UnlockData;
    int m_UnlockDataCount = 0;
    // Set by the scene.
    std::vector<std::string> m_GemBuildingList;
    std::vector<std::string> m_SeasonalBuildingList;
    // The tile under the building being edited.
    Handle<SceneObject> m_SelectedTile;
    // Every building object, in the order of making, until it is destroyed. Each has a record.
    std::vector<Building_DataScript*> m_AllRuntimeBuildings;

private:
    void Initialise() override { ReportDuplicate(); }
    void Listen(bool listening);
    void HandlePlayerDataLoaded(UserData&);
    static void SaveBuildings();

    // BuildingDataManager_Editing.cpp
    void HandleBuildingPreConfirm();
    void HandleBuildingConfirmComplete() { ResetSelectedBuildingAndTile(); }
    void HandleBuildingRotate();
    void HandleRemoveBuilding();
    void ResetSelectedBuildingAndTile();

    // BuildingDataManager_Acquiring.cpp
    void Purchase(const std::shared_ptr<BuildingCreatedData>& record, const BuildingUnlockData& row);
    void AnnounceUnlocksOf(const std::string& techName) const;
    void HandleHQLevelUp();

    // BuildingDataManager_Rebuilding.cpp
    void HandleRepopulateBuildings();
    void HandleBuildingPrestigeEvent();
    // Null for a kind without a template.
    static SceneObject* CreateBuilding(std::shared_ptr<BuildingCreatedData> record);

    Handle<SceneObject> m_SelectedInstanceBuilding;
    PlinkNumber m_UpgradeCost;
    std::map<int, Picture> m_BuildingHQUnlockLevelData;
};

} // namespace plink
