/*
 * Matches the boost row's visibility to the camera's mode every frame, and touches the row only
 * when the two differ.
 */
#include "menus/hq/UI_BoostButtonsVisibility.h"

#include "engine/scene/SceneObject.h"
#include "presentation/camera/PlinkCameraManager.h"

namespace plink {

void UI_BoostButtonsVisibility::OnFrame() {
    if (!m_BoostButtons || !PlinkCameraManager::HasInstance())
        return;
    const bool normal = PlinkCameraManager::Instance()->ModeAhead() == PlinkCameraManager::CameraMode::STATIC;
    if (m_BoostButtons->IsActiveSelf() != normal)
        m_BoostButtons->SetActive(normal);
}

} // namespace plink
