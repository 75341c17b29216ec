/*
 * Destroys a building that still carries this marker when the camera mode becomes STATIC,
 * listening only while enabled.
 */
#include "world/buildings/UnconfirmedBuildingComponent.h"

#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "presentation/camera/PlinkCameraManager.h"

namespace plink {

// A component can still be attached after its removal was requested, so finding it is not enough.
UnconfirmedBuildingComponent* UnconfirmedBuildingComponent::On(const SceneObject& building) {
    auto* marker = building.Get<UnconfirmedBuildingComponent>();
    return marker && !marker->IsDestroyRequested() ? marker : nullptr;
}

void UnconfirmedBuildingComponent::OnEnable() {
    GlobalEvents::OnCameraModeChanged.Add(this, &UnconfirmedBuildingComponent::HandleCameraModeChange);
}

void UnconfirmedBuildingComponent::OnDisable() {
    GlobalEvents::OnCameraModeChanged.Remove(this, &UnconfirmedBuildingComponent::HandleCameraModeChange);
}

void UnconfirmedBuildingComponent::HandleCameraModeChange() {
    // Confirming a building requests the marker's removal. Without the first test, a mode change
    // arriving before the marker is gone would destroy the confirmed building.
    if (!IsDestroyRequested() && PlinkCameraManager::Instance()->m_CameraMode == PlinkCameraManager::CameraMode::STATIC)
        Owner().Destroy();
}

} // namespace plink
