#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace plink {

class SceneObject;

// Shows the HUD's row of boost buttons only while the camera is in normal play or gliding into it. In the camera's
// other modes their place belongs to that mode's own controls, such as the picture mode's frame and shutter.
//
// It stands outside the row, since a hidden object gets no frames.
class UI_BoostButtonsVisibility : public Component {
public:
    void OnFrame() override;

    Handle<SceneObject> m_BoostButtons;
};

} // namespace plink
