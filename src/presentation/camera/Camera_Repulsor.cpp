/*
 * Signs the repulsor up with the AIManager at its start and off again at its end, if there is a
 * manager.
 */
#include "presentation/camera/Camera_Repulsor.h"

#include "world/troops/AIManager.h"

namespace plink {

void Camera_Repulsor::OnStart() {
    if (AIManager::HasInstance())
        AIManager::Instance()->AddCameraRepulsor(*this);
}

void Camera_Repulsor::OnDestroy() {
    if (AIManager::HasInstance())
        AIManager::Instance()->RemoveCameraRepulsor(*this);
}

} // namespace plink
