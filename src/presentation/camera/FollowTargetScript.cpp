/*
 * Turns a click on its object into a new target for the camera, along with a zoom and a flag for
 * standing on the ground. The same test that decides whether the object takes presses is made
 * again before following, so a direct call obeys it too.
 */
#include "presentation/camera/FollowTargetScript.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "world/buildings/Building_DataScript.h"
#include "world/troops/Troop_DataScript.h"

namespace plink {

namespace {

constexpr float kBuildingZoom = 0.1f;

} // namespace

bool FollowTargetScript::TakesPresses() const {
    using enum PlinkCameraManager::CameraMode;
    if (!PlinkCameraManager::HasInstance())
        return false;
    const PlinkCameraManager& camera = *PlinkCameraManager::Instance();
    // The camera remembers its last target after letting go of it, so the target counts only while it is followed.
    const bool followsAnother = camera.m_CameraMode == FOLLOW && camera.GetFollowTarget() != &Owner();
    // A click on the object already being followed is refused here, as is one in any mode but
    // these two.
    return camera.m_CameraMode == PICTURE || followsAnother;
}

void FollowTargetScript::FollowThis() {
    // With a second finger down nothing is picked, so a pinch that ends on a troop keeps the
    // target.
    if (!PlinkCameraManager::HasInstance() || Input::TouchCount() > 1 || !TakesPresses())
        return;
    PlinkCameraManager& camera = *PlinkCameraManager::Instance();
    // A troop brings its own zoom and ground flag; anything else gets the fixed zoom, and counts
    // as grounded only if it is a building.
    if (const auto* troop = Owner().Get<Troop_DataScript>())
        camera.FollowTarget(Owner(), troop->m_FollowZoomValue, troop->m_IsGroundUnit);
    else
        camera.FollowTarget(Owner(), kBuildingZoom, Owner().Get<Building_DataScript>() != nullptr);
}

} // namespace plink
