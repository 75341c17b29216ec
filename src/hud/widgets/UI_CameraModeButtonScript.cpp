/*
 * Switches between picture mode and normal play by hiding or showing a list of objects, swapping
 * the button's icon and directing the island camera. The icon stands for what the next press will
 * do.
 */
#include "hud/widgets/UI_CameraModeButtonScript.h"

#include "hud/Neighbours.h"

namespace plink {

using namespace hud;

// Only the toggle flips the flag. A direct call to EnterCameraMode or ExitCameraMode leaves it,
// and so the next toggle's direction, unchanged.
void UI_CameraModeButtonScript::ToggleCameraMode() {
    m_IsInCameraMode = !m_IsInCameraMode;
    if (m_IsInCameraMode)
        EnterCameraMode();
    else
        ExitCameraMode();
}

void UI_CameraModeButtonScript::EnterCameraMode() {
    for (const auto& group : m_HideCanvasGroups)
        Show(group, false);
    m_ButtonIconImage->SetPicture(m_ExitCameraModeSprite);
    IslandCamera().SetCameraMode(CameraMode::PICTURE);
}

void UI_CameraModeButtonScript::ExitCameraMode() {
    for (const auto& group : m_HideCanvasGroups)
        Show(group, true);
    m_ButtonIconImage->SetPicture(m_EnterCameraModeSprite);
    IslandCamera().ResetCamera();
}

} // namespace plink
