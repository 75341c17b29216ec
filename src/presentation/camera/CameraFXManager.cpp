/*
 * Keeps at most one entry's effect object switched on, the one for the current island skin, and
 * chooses again whenever a skin is set.
 */
#include "presentation/camera/CameraFXManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "world/skins/IslandSkinManager.h"

namespace plink {

void CameraFXManager::OnStart() {
    // A skin that was set before the subscription sends no event here, so the state is read once
    // directly.
    UpdateCameraFX();
    GlobalEvents::OnIslandSkinSet.Add(this, &CameraFXManager::UpdateCameraFX);
}

void CameraFXManager::OnDestroy() {
    GlobalEvents::OnIslandSkinSet.Remove(this, &CameraFXManager::UpdateCameraFX);
}

void CameraFXManager::UpdateCameraFX() {
    // Hiding them all first clears the previous skin's effect, and leaves none showing when no
    // entry matches.
    for (const CameraFXSettings& settings : m_FXSettings)
        settings.m_FXSceneObject->SetActive(false);
    if (!IslandSkinManager::HasInstance())
        return;
    const auto current = std::ranges::find(m_FXSettings, IslandSkinManager::Instance()->m_CurrentSkin,
                                           &CameraFXSettings::m_IslandSkinEnum);
    if (current != m_FXSettings.end())
        current->m_FXSceneObject->SetActive(true);
}

} // namespace plink
