#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"
#include "foundation/numbers/PlinkNumber.h"
#include "world/troops/TroopCostData.h"
#include "world/troops/TroopUnlockData.h"
#include "world/troops/Troop_DataScript.h"

namespace plink {

class TileDataRuntime;
class UserData;

// Holds the troop catalogue and the price of the next troop, and puts the player's troops on the island: bought ones,
// rewards, and the saved ones once the scene is ready. Beyond the cap, the oldest go back to the inventory. A model is
// a template from TemplateDataManager::GetTroopTemplate.
class TroopDataManager : public Singleton<TroopDataManager> {
public:
    using Record = std::shared_ptr<TroopCreatedData>;

    // --- The catalogue

    // Reads the table and raises OnTroopUnlockedDataLoaded.
    void StartLoadingData();
    // An empty row, with an error, for an unknown name.
    TroopUnlockData GetUnlockData(std::string_view techName) const;
    bool IsGemTroop(std::string_view techName) const;
    bool IsSeasonalTroop(std::string_view techName) const;

    // One price for all troops.
    const PlinkNumber& GetNextTroopCost() const { return m_UpgradeCost; }
    void IncrementUpgradeCost();

    // --- Putting troops on the island

    // Flies the camera to a spot in picture mode; the troop appears there a moment later and is followed.
    void SpawnTroop(const ObjectTemplate& model, Record troopCreatedData);
    // Adds the troops to the player's and spawns them. False, with nothing granted, when there is no such troop.
    bool GetRewardTroop(const std::string& technicalName, int quantity, bool addToCount, bool increaseAKG);
    // For the inventory: sets the troop up at once, on a road or above the island, and marks its record as placed.
    // Saves nothing; the camera follows a mixed troop if it is in picture mode. Null when there is no place for it.
    SceneObject* PlaceStoredTroop(const ObjectTemplate& model, Record record);
    // Starts no raid. Null for an empty model.
    SceneObject* SpawnPirateEventTroop(const ObjectTemplate& model, Vec3 spawnPos);
    // A point of the air that is clear of the island.
    Vec3 GetRandomSpawnPos() const;

    void AddTroopDataScript(Troop_DataScript& troop) { m_AllRuntimeTroops.emplace_back(troop); }
    void RemoveTroopDataScript(const Troop_DataScript& troop) { std::erase(m_AllRuntimeTroops, &troop); }
    void LimitTroops();

    bool m_TroopDataLoaded = false;
    // Stays empty: the price is computed.
    std::vector<TroopCostData> m_CostData;
    // In the order of the table.
    std::vector<TroopUnlockData> m_UnlockData;
    int m_UnlockDataCount = 0;
    // Oldest first. A destroyed troop leaves at the end of the frame.
    std::vector<Handle<Troop_DataScript>> m_AllRuntimeTroops;
    std::vector<std::string> m_GemTroopList;
    std::vector<std::string> m_SeasonalTroopList;

private:
    // Where a troop appears. One that uses the roads has a tile.
    struct Spot {
        Vec3 position;
        Handle<TileDataRuntime> tile{};
        float yaw = 0.0f;
    };

    void Initialise() override;
    void OnEnable() override;
    void OnStart() override { StartLoadingData(); }
    void OnDisable() override;

    void HandlePlayerDataLoaded(UserData&) { CalculateUpgradeCost(); }
    void HandleTroopPrestigeEvent();
    void CalculateUpgradeCost();
    void SendCollectionProgress(std::string_view technicalName) const;

    // TroopDataManager_Spawning.cpp
    void HandleRepopulateTroops();
    void RestoreTroop(const Record& record);
    Routine SpawnAfterGlide(ObjectTemplate model, Record record, Spot spot);
    static std::optional<Spot> ChooseSpot(const ObjectTemplate& model, const Spot& inTheAir);
    static SceneObject& CreateTroop(const ObjectTemplate& model, Record record, const Spot& spot);

    PlinkNumber m_UpgradeCost;
};

} // namespace plink
