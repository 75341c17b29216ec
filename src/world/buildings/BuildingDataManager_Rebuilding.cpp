#include "world/buildings/BuildingDataManager.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/shaders/Building_ShaderController.h"
#include "world/buildings/Building_DataScript.h"
#include "world/buildings/Building_InteractionScript.h"

namespace plink {

namespace {

using Records = std::vector<std::shared_ptr<BuildingCreatedData>>;

bool IsSameBuilding(const BuildingCreatedData& a, const BuildingCreatedData& b) {
    return a.m_Placed == b.m_Placed && a.m_Index == b.m_Index && a.m_TechName == b.m_TechName;
}

bool HasFinitePlace(const BuildingCreatedData& record) {
    return IsFinite({record.m_PosX, record.m_PosY, record.m_PosZ}) && std::isfinite(record.m_Angle);
}

// Takes the building that shows this record out of the list. Null if there is none. Rewards all have the index 0, so
// one that is unchanged is preferred to one that has only the same index and kind.
Building_DataScript* Claim(std::vector<Building_DataScript*>& buildings, const BuildingCreatedData& record) {
    auto match = std::ranges::find_if(buildings, [&](auto* data) { return data->m_BuildingData->IsSameAs(record); });
    if (match == buildings.end())
        match =
            std::ranges::find_if(buildings, [&](auto* data) { return IsSameBuilding(*data->m_BuildingData, record); });
    if (match == buildings.end())
        return nullptr;
    Building_DataScript* claimed = *match;
    buildings.erase(match);
    return claimed;
}

} // namespace

SceneObject* BuildingDataManager::CreateBuilding(std::shared_ptr<BuildingCreatedData> record) {
    SceneObject* building = Instantiate(TemplateDataManager::Instance()->GetBuildingTemplate(record->m_TechName));
    if (!building) {
        Logging::LogWarning("[BuildingDataManager] There is no template for " + record->m_TechName);
        return nullptr;
    }
    auto& shader = *building->Get<Building_ShaderController>();
    shader.SetupShaderControlArray();
    shader.SetupRendererData();
    building->Get<Building_DataScript>()->m_BuildingData = std::move(record);
    return building;
}

// Every building leaves its tiles before any takes new ones, since one may have moved to where another stood.
void BuildingDataManager::HandleRepopulateBuildings() {
    std::vector<Building_DataScript*> unclaimed = m_AllRuntimeBuildings;
    std::erase_if(unclaimed, [](const Building_DataScript* data) { return data->IsDestroyRequested(); });
    for (Building_DataScript* data : m_AllRuntimeBuildings)
        data->LeaveTiles();

    const Records& records = UserAccountManager::Instance()->m_UserData.m_AllBuildingData.m_AllCreatedBuildingData;
    for (const auto& record : records) {
        if (record->m_Placed && !HasFinitePlace(*record)) {
            Logging::LogWarning("[BuildingDataManager] Storing a building without a place: " + record->m_TechName);
            *record = {.m_TechName = record->m_TechName, .m_Index = record->m_Index};
        }
        if (!record->m_Placed)
            continue;
        const Building_DataScript* existing = Claim(unclaimed, *record);
        SceneObject* building = existing ? &existing->Owner() : CreateBuilding(record);
        if (!building)
            continue;
        Tween::FinishAll(*building);
        auto& data = *building->Get<Building_DataScript>();
        data.m_BuildingData = record;
        data.MoveToRecordedPlace();
        building->Get<Building_InteractionScript>()->SetInHand(false);
        ParentBuildingToTiles(building);
    }

    for (const Building_DataScript* data : unclaimed)
        data->Owner().Destroy();
    m_SelectedInstanceBuilding = nullptr;
}

// The player's list has already lost all but the gem and seasonal buildings, which now wait in the inventory.
void BuildingDataManager::HandleBuildingPrestigeEvent() {
    for (const Building_DataScript* data : m_AllRuntimeBuildings) {
        data->m_BuildingData->m_Placed = false;
        data->Owner().Destroy();
    }
    SaveBuildings();
    StartLoadingCostData();
    CheckForHQLevelLockedItems();
}

} // namespace plink
