/*
 * Keeps the pool manager's list of active tiles in step with enabling and disabling, and handles
 * taps on a tile in edit mode. A tap that passes the checks plays a sound, moves the selected
 * building to this tile, sends the camera there and lets the building land with an effect and a
 * bounce. The tile's record comes from the Tile_DataScript on the same object, which therefore has
 * to be present.
 */
#include "world/tiles/Tile_InteractionScript.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/sound/SoundMusicManager.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/BuildingPlacementSettings.h"
#include "world/tiles/Global_TilePoolManager.h"
#include "world/tiles/Tile_DataScript.h"

namespace plink {

namespace {

// A touch that has slid the view further than this, squared, was a drag and not a tap.
constexpr float kTapSquaredSlide = 0.5f;

// Any count other than 2, 3 or 4, zero included, gets the effect for one tile.
const ObjectTemplate& HitEffectFor(std::size_t tiles) {
    const TemplateDataManager& templates = *TemplateDataManager::Instance();
    return tiles == 2   ? templates.m_FXBuildingHit2Tile
           : tiles == 3 ? templates.m_FXBuildingHit3Tile
           : tiles == 4 ? templates.m_FXBuildingHit4Tile
                        : templates.m_FXBuildingHit1Tile;
}

void PlayLanding(SceneObject& building) {
    const auto& placement = *building.Get<BuildingPlacementSettings>();
    placement.SpawnOnFootprint(HitEffectFor(placement.m_ActualPositions.size()));

    // Heights are factors of the building's own initial scale. The last one is 1.0, so repeated
    // landings leave its size unchanged.
    const auto squashed = [&](float height) { return Vec3(1.0f, height, 1.0f) * placement.m_InitialScale; };
    // Ends a bounce still running from an earlier tap, so that two do not compete for the scale.
    Tween::FinishAll(building);
    Tween::On(building)
        .Scale(squashed(0.5f), 0.1f, Ease::OutQuad)
        .Scale(squashed(1.5f), 0.15f)
        .Scale(squashed(0.7f), 0.15f)
        .Scale(squashed(1.1f), 0.15f)
        .Scale(squashed(1.0f), 0.15f);
}

} // namespace

TileDataRuntime* Tile_InteractionScript::GetLinkedRuntime() const {
    return Owner().Get<Tile_DataScript>()->m_TileData.Get();
}

void Tile_InteractionScript::OnEnable() {
    // A tile enabled while there is no pool manager is not listed.
    if (Global_TilePoolManager::HasInstance())
        Global_TilePoolManager::Instance()->RegisterActiveTile(Owner());
}

void Tile_InteractionScript::OnDisable() {
    if (Global_TilePoolManager::HasInstance())
        Global_TilePoolManager::Instance()->UnregisterActiveTile(Owner());
}

// Outside edit mode a tile is the island itself.
bool Tile_InteractionScript::TakesPresses() const {
    return PlinkCameraManager::HasInstance() &&
           PlinkCameraManager::Instance()->m_CameraMode == PlinkCameraManager::CameraMode::EDIT;
}

void Tile_InteractionScript::OnPointerClick(const PointerEvent&) {
    constexpr auto kEdit = PlinkCameraManager::CameraMode::EDIT;
    TileDataRuntime* tile = GetLinkedRuntime();
    PlinkCameraManager& camera = *PlinkCameraManager::Instance();
    // The record is tested first, because the hole test reads it. Sliding the view rules out a tap
    // only while m_MoveCameraActive is set.
    if (!tile || tile->IsHole() || camera.m_CameraMode != kEdit || !Owner().Get<Tile_DataScript>()->m_IsBuildable ||
        (camera.m_MoveCameraActive && camera.HasCameraMovedAtLeast(kTapSquaredSlide)))
        return;

    SoundMusicManager::Instance()->PlayUISelect();
    BuildingDataManager& buildings = *BuildingDataManager::Instance();
    buildings.ReparentSelectedBuildingToTiles(Owner());
    const Vec3 position = Owner().Position();
    // Tilt and zoom are passed in at their present values, so the move is about place and yaw.
    camera.ZoomToNewLocation(position, PlinkCameraManager::YawTowardCentre(position), camera.m_TiltAngle,
                             camera.m_CurrentCameraZoomValue, kEdit);
    camera.ResetDefaultCameraLimits();
    Logging::Log("Tile_InteractionScript.OnPointerClick");
    // Without a selected building the sound and the camera move still happen, and just the landing
    // is left out.
    if (SceneObject* building = buildings.GetSelectedInstanceBuilding())
        PlayLanding(*building);
}

} // namespace plink
