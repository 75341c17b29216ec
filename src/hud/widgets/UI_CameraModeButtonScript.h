#pragma once

#include "engine/ui/Image.h"

namespace plink {

// One button that both enters and leaves picture mode, and clears the screen of some objects meanwhile.
class UI_CameraModeButtonScript : public Component {
public:
    void ToggleCameraMode();
    void EnterCameraMode();
    void ExitCameraMode();

    std::vector<Handle<SceneObject>> m_HideCanvasGroups;
    Handle<Image> m_ButtonIconImage;
    Picture m_EnterCameraModeSprite, m_ExitCameraModeSprite;
    bool m_IsInCameraMode = false;
};

} // namespace plink
