#pragma once

#include "engine/render/Camera.h"
#include "foundation/GlobalEvents.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/shaders/Building_ShaderController.h"
#include "support/GameTest.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/Building_DataScript.h"
#include "world/tiles/Global_TilePoolManager.h"
#include "world/tiles/Tile_DataScript.h"

namespace plink {

// A rich player past the tutorial, and the moves of building.
class BuildingTest : public GameTest {
protected:
    static constexpr const char* kHut = "BUILD_TIKO_BARRACKS_ALL_01_1STAR";
    static constexpr const char* kGarage = "BUILD_TIKO_BARRACKS_ALL_03_2STAR";
    static constexpr const char* kSpire = "BUILD_VARN_BARRACKS_ALL_03_3STAR";
    static constexpr const char* kShipyard = "BUILD_KOGG_HANGAR_ALL_04_3STAR";
    static constexpr const char* kStall = "PLK_BUILD_TIKO_BUBBLETEA_01_PINK";
    static constexpr const char* kIgloo = "PLK_BUILD_2018XMAS_VARN_IGLOO_RED";

    void SetUp() override { Play("skip-tutorial\n give rudar 1E+6"); }

    static BuildingDataManager& Buildings() { return *BuildingDataManager::Instance(); }
    static Global_TilePoolManager& Tiles() { return *Global_TilePoolManager::Instance(); }
    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }
    static auto& Records() { return Account().m_UserData.m_AllBuildingData.m_AllCreatedBuildingData; }
    static SceneObject* Selected() { return Buildings().GetSelectedInstanceBuilding(); }
    static Building_DataScript& DataOf(const SceneObject& building) { return *building.Get<Building_DataScript>(); }
    static BuildingShaderPriority LookOf(const SceneObject& building) {
        return building.Get<Building_ShaderController>()->GetShader();
    }

    // As the buy menu starts one.
    static SceneObject& StartBuying(std::string_view id) {
        return StartPlacing(id,
                            &*std::ranges::find(Buildings().m_UnlockData, id, &BuildingUnlockData::m_TechnicalName));
    }
    static SceneObject& StartPlacing(std::string_view id, const BuildingUnlockData* row = nullptr) {
        SceneObject* building = Buildings().CreateBuildingForPlacement(id, row);
        if (!building)
            throw std::runtime_error("cannot place " + std::string(id));
        GlobalEvents::SendModifyBuildingEvent();
        GlobalEvents::SendEnterEditMode();
        RunSeconds(1.0);
        return *building;
    }

    // Looks straight down on the point, so that nothing is in the way, and touches it.
    static void TapIsland(Vec3 point) {
        PlinkCameraManager::Instance()->ZoomToNewLocation(point, 0.0f, 80.0f, 0.5f,
                                                          PlinkCameraManager::CameraMode::EDIT);
        RunSeconds(0.7);
        TapAt(Vec2(Camera::Main()->WorldToScreenPoint(point)));
        RunSeconds(1.0);
    }

    // Taps one free tile after another until the selected building fits, or does not.
    static void MoveUntil(bool fits) {
        const Vec3 start = Selected()->Position();
        for (const SceneObject* tile : Tiles().m_ActiveTiles) {
            if (tile->Position() == start || !tile->Get<Tile_DataScript>()->IsFreeFor(Selected()))
                continue;
            TapIsland(tile->Position());
            ASSERT_EQ(Selected()->Position(), tile->Position());
            if (DataOf(*Selected()).IsBuildingProperlyPlaced() == fits)
                return;
        }
        FAIL() << "no such tile";
    }

    // Places the selected building wherever it fits, and returns to normal play.
    void Finish() {
        MoveUntil(true);
        Play("tap ConfirmBuilding\n wait 1\n tap Back\n wait 1");
    }
    SceneObject& Buy(std::string_view id) {
        SceneObject& building = StartBuying(id);
        Finish();
        return building;
    }
    void PickUp(const SceneObject& building) {
        Play("tap EditMode\n wait 1");
        TapIsland(building.Position());
        ASSERT_EQ(Selected(), &building);
    }

    // Each building's kind, place and tiles.
    static std::multiset<std::string> Island() {
        std::multiset<std::string> lines;
        for (const Building_DataScript* data : Buildings().m_AllRuntimeBuildings) {
            std::string line = data->Owner().Name() + " " + std::to_string(RoundToInt(data->Owner().Euler().y) % 360);
            for (const auto& tile : data->m_ParentTileRuntimes)
                line += tile ? " " + std::to_string(tile->m_TileID) : "";
            lines.insert(line);
        }
        return lines;
    }
};

} // namespace plink
