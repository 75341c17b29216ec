#pragma once

#include "app/driver/Shown.h"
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

// A rich player past the tutorial, and the moves of building, made by touch.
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

    // From the buildings tab, at the HQ level that it needs.
    SceneObject& StartBuying(const std::string& id) {
        const auto row = std::ranges::find(Buildings().m_UnlockData, id, &BuildingUnlockData::m_TechnicalName);
        if (!row->IsBuildingUnlocked()) {
            Account().SetHQLevel(row->m_HQLevelRequired);
            GlobalEvents::SendHQLevelChangedEvent();
            AwaitUnlockIcons();
        }
        if (!Shown::Has({"TabBuildings"}))
            Play("tap MenuArrow\n wait 0.5");
        Play("tap TabHQ\n tap TabBuildings");
        // Only the rows in view exist. The list is searched downward and then upward.
        for (int drag = 0; drag < 120 && !Shown::Has({id + "/Buy"}); ++drag)
            Play(drag < 60 ? "drag 0.4 0.9 0.4 0.62" : "drag 0.4 0.64 0.4 0.92");
        return TakeInHand("tap " + id + "/Buy");
    }
    // From the inventory.
    SceneObject& StartPlacing(const std::string& id) {
        return TakeInHand("tap Inventory\n tap Tabs/Buildings\n tap BuildingsList/" + id + "\n tap Place");
    }
    SceneObject& TakeInHand(const std::string& taps) {
        Play(taps + "\n wait 1\n see RotateBuilding");
        return *Handle(Selected());
    }

    // They cover buttons as they fly.
    void AwaitUnlockIcons() {
        Play("wait 1");
        for (int second = 0; second < 60 && Shown::Has({"UnlockIcon"}); ++second)
            Play("wait 1");
    }
    // Returns to normal play. After a purchase that brings the menu back, which is closed too.
    void LeaveEditMode() {
        Play("tap Back");
        AwaitUnlockIcons();
        if (Shown::Has({"TabBuildings"}))
            Play("tap MenuArrow\n wait 0.5");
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
        Play("tap ConfirmBuilding\n wait 1");
        LeaveEditMode();
    }
    SceneObject& Buy(const std::string& id) {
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
