#pragma once

#include "foundation/Singleton.h"
#include "presentation/camera/Camera_Repulsor.h"

namespace plink {

// Knows the spheres that flying troops and the camera keep out of.
class AIManager : public Singleton<AIManager> {
public:
    void AddCameraRepulsor(Camera_Repulsor& repulsor) { m_CameraRepulsors.emplace_back(repulsor); }
    void RemoveCameraRepulsor(const Camera_Repulsor& repulsor) { std::erase(m_CameraRepulsors, &repulsor); }

    std::vector<Handle<Camera_Repulsor>> m_CameraRepulsors;
};

} // namespace plink
