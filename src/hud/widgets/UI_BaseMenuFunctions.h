#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"

namespace plink {

// Everyday actions for a menu's buttons and animation events to be bound to.
class UI_BaseMenuFunctions : public Component {
public:
    void DestroyThis() { Owner().Destroy(); }
    void LockCameraInput() { GlobalEvents::SendLockCameraInputEvent(); }
    void ReleaseCameraInput() { GlobalEvents::SendReleaseCameraInputEvent(); }
};

} // namespace plink
