#include "presentation/camera/LODManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "presentation/camera/LODController.h"

namespace plink {

namespace {

constexpr std::size_t kTestsPerFrame = 10;

} // namespace

void LODManager::OnFrame() {
    if (!Camera::Main())
        return;
    const Vec3 cameraPosition = Camera::Main()->Owner().Position();
    // A test may hide other controllers and so shorten the list.
    for (std::size_t test = 0; test < std::min(kTestsPerFrame, m_ActiveControllers.size()); ++test) {
        m_UpdateCounter %= m_ActiveControllers.size();
        m_ActiveControllers[m_UpdateCounter++]->ProcessLOD(cameraPosition);
    }
}

} // namespace plink
