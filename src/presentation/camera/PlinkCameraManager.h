#pragma once

#include "foundation/Singleton.h"

namespace plink {

// The camera that circles the island.
class PlinkCameraManager : public Singleton<PlinkCameraManager> {
public:
    enum class CameraMode { STATIC, PICTURE, FOLLOW, ZOOM, EDIT };

    // Back to the home view, in the mode STATIC.
    void ResetCamera();

    CameraMode m_CameraMode = CameraMode::STATIC;
};

} // namespace plink
