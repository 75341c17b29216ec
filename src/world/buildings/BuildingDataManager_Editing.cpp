/*
 * Takes a building in hand, moves and turns it, then confirms it, drops it or returns it to the
 * inventory. The building in hand is m_SelectedInstanceBuilding, and m_SelectedTile is the tile it
 * was picked up from or last moved to. A move or turn changes the transform first and then calls
 * ParentBuildingToTiles, which asks the tile pool for a fit and sets the error shader to match. A
 * bad fit is allowed while editing; HandleBuildingPreConfirm and DeselectPrevBuilding turn it down
 * or record a good place.
 */
#include "world/buildings/BuildingDataManager.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/shaders/Building_ShaderController.h"
#include "presentation/sound/SoundInterface.h"
#include "world/buildings/BuildingPlacementSettings.h"
#include "world/buildings/Building_DataScript.h"
#include "world/buildings/Building_InteractionScript.h"
#include "world/buildings/UnconfirmedBuildingComponent.h"
#include "world/tiles/Global_TilePoolManager.h"
#include "world/tiles/Tile_DataScript.h"

namespace plink {

namespace {

constexpr float kPlacementTilt = 45.0f;
constexpr float kPlacementZoom = 0.4f;
constexpr float kTurnStep = BuildingPlacementSettings::kTurnStep;

Building_DataScript& DataOf(const SceneObject& building) {
    return *building.Get<Building_DataScript>();
}

// Null when the inventory has none of that kind.
std::shared_ptr<BuildingCreatedData> FindStored(std::string_view techName) {
    for (const auto& record : UserAccountManager::Instance()->m_UserData.m_AllBuildingData.m_AllCreatedBuildingData)
        if (record->m_TechName == techName && !record->m_Placed)
            return record;
    return nullptr;
}

} // namespace

// A row means buying, so a fresh record is made that is not yet in the player's list; a null row
// takes a stored one. Without a buildable tile, a record or a template it returns null, and the
// earlier selection stays, since it is dropped further down.
SceneObject* BuildingDataManager::CreateBuildingForPlacement(std::string_view techName,
                                                             const BuildingUnlockData* rowToBuy) {
    PlinkCameraManager& camera = *PlinkCameraManager::Instance();
    SceneObject* tile = Global_TilePoolManager::Instance()->GetClosestBuildableTile(
        (camera.m_CurrentCameraAnchor + camera.Owner().Position()) / 2.0f);
    const auto record =
        rowToBuy ? std::make_shared<BuildingCreatedData>(BuildingCreatedData{.m_TechName = std::string(techName)})
                 : FindStored(techName);
    SceneObject* building = tile && record ? CreateBuilding(record) : nullptr;
    if (!building)
        return nullptr;

    // This has to come before ParentBuildingToTiles, which overwrites the selection: the earlier
    // building would otherwise be neither recorded nor destroyed.
    DeselectPrevBuilding();
    if (rowToBuy) {
        auto& marker = building->Add<UnconfirmedBuildingComponent>();
        marker.m_FromBuildingBuyMenu = true;
        marker.m_UnlockData = *rowToBuy;
    }
    const Vec3 position = tile->Position();
    building->SetPosition(position);
    // With the default initial rotation of 30 this gives 30 + 60 / 2 = 60 degrees.
    building->SetRotation(
        AngleAxis(building->Get<BuildingPlacementSettings>()->m_InitialRotation + kTurnStep / 2.0f, kUp));
    building->Get<Building_InteractionScript>()->SetInHand(true);
    m_SelectedTile = tile;
    ParentBuildingToTiles(building);
    camera.ZoomToNewLocation(position, PlinkCameraManager::YawTowardCentre(position), kPlacementTilt, kPlacementZoom,
                             PlinkCameraManager::CameraMode::EDIT);
    return building;
}

Vec3 BuildingDataManager::PickUpBuilding(SceneObject& building) {
    DeselectPrevBuilding();
    // In the middle of its landing it is above its tiles.
    Tween::FinishAll(building);
    building.Get<Building_InteractionScript>()->SetInHand(true);
    // front() needs at least one entry. A null first entry counts as having no tiles, and the
    // building is then still picked up, with no selected tile.
    const auto& firstTile = DataOf(building).m_ParentTileRuntimes.front();
    if (!firstTile)
        Logging::LogWarning("[BuildingDataManager] Picked up a building that has no tiles: " + building.Name());
    m_SelectedTile = firstTile ? firstTile->m_TileObject : nullptr;
    SetSelectedInstanceBuilding(&building);
    return building.Position();
}

SceneObject* BuildingDataManager::GetSelectedInstanceBuilding() const {
    SceneObject* building = m_SelectedInstanceBuilding.Get();
    return building && !building->IsDestroyRequested() ? building : nullptr;
}

void BuildingDataManager::SetSelectedInstanceBuilding(SceneObject* newBuilding) {
    m_SelectedInstanceBuilding = newBuilding;
    GlobalEvents::SendSelectBuildingEvent();
}

void BuildingDataManager::ParentBuildingToTiles(SceneObject* buildingToParent) {
    SetSelectedInstanceBuilding(buildingToParent);
    if (!buildingToParent) {
        Logging::LogError("[BuildingDataManager] [ParentBuildingToTiles] WTF");
        return;
    }
    auto& shader = *buildingToParent->Get<Building_ShaderController>();
    // The building stays selected whether it fits or not, so it can still be moved off a bad spot.
    // HandleRepopulateBuildings also comes through here, which is why it clears the selection at
    // its end.
    if (Global_TilePoolManager::Instance()->ParentBuildingToTiles(*buildingToParent))
        shader.RemoveErrorShader();
    else
        shader.ApplyErrorShader();
    GlobalEvents::SendBuildingMoved();
    shader.EvaluateShaders();
}

// Checks just the tile under the building's origin. The pool's answer in ParentBuildingToTiles
// comes after the move, so a move can go through and still show the error shader.
void BuildingDataManager::ReparentSelectedBuildingToTiles(SceneObject& tile) {
    SceneObject* building = GetSelectedInstanceBuilding();
    if (!building || !tile.Get<Tile_DataScript>()->IsFreeFor(building))
        return;
    building->SetPosition(tile.Position());
    m_SelectedTile = tile;
    ParentBuildingToTiles(building);
}

void BuildingDataManager::HandleBuildingRotate() {
    if (SceneObject* building = GetSelectedInstanceBuilding()) {
        building->SetRotation(building->Rotation() * AngleAxis(kTurnStep, kUp));
        ParentBuildingToTiles(building);
    }
}

// A building that is unconfirmed or not marked as placed is destroyed; a stored one keeps its
// record, so FindStored can find it again. A placed one is saved where it stands if it fits there,
// and otherwise goes back to its recorded place.
void BuildingDataManager::DeselectPrevBuilding() {
    if (SceneObject* building = GetSelectedInstanceBuilding()) {
        Building_DataScript& data = DataOf(*building);
        if (UnconfirmedBuildingComponent::On(*building) || !data.m_BuildingData->m_Placed) {
            building->Destroy();
        } else {
            if (data.IsBuildingProperlyPlaced()) {
                data.RecordPlace();
                SaveBuildings();
            } else {
                data.MoveToRecordedPlace();
                ParentBuildingToTiles(building);
            }
            building->Get<Building_InteractionScript>()->SetInHand(false);
        }
    }
    // ParentBuildingToTiles above may have selected the building again, so this must come last.
    // Writing the field directly sends no select event.
    m_SelectedInstanceBuilding = nullptr;
}

void BuildingDataManager::ResetSelectedBuildingAndTile() {
    DeselectPrevBuilding();
    m_SelectedTile = nullptr;
}

void BuildingDataManager::HandleRemoveBuilding() {
    SceneObject* building = GetSelectedInstanceBuilding();
    if (!building) {
        Logging::LogError(
            "[BuildingDataManager][HandleRemoveBuilding] Trying to remove a building but none are selected");
        return;
    }
    // An unconfirmed building has no place in the inventory to go back to. For the others,
    // clearing m_Placed is what stores them, as FindStored looks for records without it.
    if (!UnconfirmedBuildingComponent::On(*building)) {
        DataOf(*building).m_BuildingData->m_Placed = false;
        SaveBuildings();
    }
    building->Destroy();
    m_SelectedInstanceBuilding = nullptr;
}

// The building stays selected, for its own handler of the confirm event that follows.
void BuildingDataManager::HandleBuildingPreConfirm() {
    const SceneObject* building = GetSelectedInstanceBuilding();
    if (!building)
        return;
    Building_DataScript& data = DataOf(*building);
    // Confirming on a bad spot acts as a cancel: a new building is destroyed and a placed one
    // returns to its recorded place.
    if (!data.IsBuildingProperlyPlaced()) {
        ResetSelectedBuildingAndTile();
        return;
    }
    data.RecordPlace();
    const auto* marker = UnconfirmedBuildingComponent::On(*building);
    if (!marker) {
        SaveBuildings();
        return;
    }

    SoundInterface::Forward(&SoundMusicManager::PlayUISpawnBuilding);
    building->Get<BuildingPlacementSettings>()->SpawnScaffolding();
    UserAccountManager& account = *UserAccountManager::Instance();
    account.SetTotalBuildingPlaced(account.GetTotalBuildingPlaced() + 1);
    // The index is the list's size before Purchase is called: with 12 records it is 12.
    data.m_BuildingData->m_Index = int(account.m_UserData.m_AllBuildingData.m_AllCreatedBuildingData.size());
    if (marker->m_FromBuildingBuyMenu)
        Purchase(data.m_BuildingData, marker->m_UnlockData);
}

} // namespace plink
