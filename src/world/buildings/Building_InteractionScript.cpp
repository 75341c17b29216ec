/*
 * Takes a building from the island into the player's hand and sets it down again. In edit mode a
 * click passes the building to BuildingDataManager and moves the camera to it; the confirm event
 * later restores its look, plays the landing and clears the selection. The manager's selected
 * building is the state that links the two: a click counts only while there is none, and a
 * confirmation concerns only the building that is selected.
 */
#include "world/buildings/Building_InteractionScript.h"

#include "engine/animation/Tween.h"
#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/shaders/Building_ShaderController.h"
#include "presentation/sound/Audio_BuildingData.h"
#include "presentation/sound/SoundInterface.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/BuildingPlacementSettings.h"
#include "world/buildings/Building_DataScript.h"
#include "world/buildings/UnconfirmedBuildingComponent.h"

namespace plink {

// Paired with the removal in OnDisable, so a disabled building does not answer the event.
void Building_InteractionScript::OnEnable() {
    GlobalEvents::OnConfirmBuilding.Add(this, &Building_InteractionScript::HandleBuildingConfirmed);
}

void Building_InteractionScript::OnDisable() {
    GlobalEvents::OnConfirmBuilding.Remove(this, &Building_InteractionScript::HandleBuildingConfirmed);
}

// The object needs a Building_ShaderController and a Collider, since neither pointer is tested.
// EvaluateShaders comes after both changes, so that it sees them together.
void Building_InteractionScript::SetInHand(bool inHand) {
    auto& shader = *Owner().Get<Building_ShaderController>();
    if (inHand) {
        shader.ApplyTranslucentShader();
        shader.HideShadows();
    } else {
        shader.RemoveTranslucentShader();
        shader.UnHideShadows();
    }
    shader.EvaluateShaders();
    Owner().Get<Collider>()->SetEnabled(!inHand);
}

// Outside edit mode a building is part of the island, which a touch taps.
bool Building_InteractionScript::TakesPresses() const {
    // HasInstance comes first because the mode can only be read from an existing camera manager.
    return m_Interactable && PlinkCameraManager::HasInstance() &&
           PlinkCameraManager::Instance()->m_CameraMode == PlinkCameraManager::CameraMode::EDIT;
}

// A drag slides the ground along with the finger, so it ends on the building on which it began: that is no tap.
void Building_InteractionScript::OnPointerClick(const PointerEvent& event) {
    constexpr auto kEdit = PlinkCameraManager::CameraMode::EDIT;
    PlinkCameraManager& camera = *PlinkCameraManager::Instance();
    BuildingDataManager& buildings = *BuildingDataManager::Instance();
    if (!m_Interactable || event.dragging || camera.m_CameraMode != kEdit || buildings.GetSelectedInstanceBuilding())
        return;

    // The camera goes to the position that the pick-up returns and turns towards the centre, but
    // keeps its tilt, its zoom and the edit mode.
    const Vec3 position = buildings.PickUpBuilding(Owner());
    camera.ZoomToNewLocation(position, PlinkCameraManager::YawTowardCentre(position), camera.m_TiltAngle,
                             camera.m_CurrentCameraZoomValue, kEdit);
    camera.ResetDefaultCameraLimits();
    SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
}

// The event reaches each enabled building, so all but the selected one must drop out here.
void Building_InteractionScript::HandleBuildingConfirmed() {
    BuildingDataManager& buildings = *BuildingDataManager::Instance();
    if (buildings.GetSelectedInstanceBuilding() != &Owner())
        return;
    SetInHand(false);
    PlayLanding();
    auto* marker = UnconfirmedBuildingComponent::On(Owner());
    // A building with too few tiles keeps its marker, and UnconfirmedBuildingComponent then still
    // removes it when the camera returns to STATIC.
    if (marker && Owner().Get<Building_DataScript>()->IsBuildingProperlyPlaced())
        marker->DestroyComponent();
    // Until this is cleared, OnPointerClick refuses to pick up any building.
    buildings.SetSelectedInstanceBuilding(nullptr);
}

void Building_InteractionScript::PlayLanding() {
    const auto& placement = *Owner().Get<BuildingPlacementSettings>();
    placement.SpawnScaffolding();
    Owner().Get<Audio_BuildingData>()->PlayComplete();

    // Running tweens are finished before the height is read; otherwise a landing begun in
    // mid-bounce could take a raised height for the ground.
    Tween::FinishAll(Owner());
    const float ground = Owner().LocalPosition().y;
    // Only the height is squashed. With an initial scale of 1 it goes to 0.7, 1.1 and back to
    // exactly 1, so repeated landings do not change the building's size.
    const auto squashed = [&](float height) { return Vec3(1.0f, height, 1.0f) * placement.m_InitialScale; };
    Tween::On(Owner())
        .MoveY(ground + 0.1f, 0.0f)
        .MoveY(ground + 0.2f, 0.2f, Ease::OutQuart)
        .MoveY(ground, 0.2f, Ease::InCubic)
        .Scale(squashed(0.7f), 0.15f)
        .Scale(squashed(1.1f), 0.15f)
        .Scale(squashed(1.0f), 0.15f);
}

} // namespace plink
