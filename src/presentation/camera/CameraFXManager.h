#pragma once

#include "engine/scene/Component.h"
#include "world/skins/IslandSkinData.h"

namespace plink {

struct CameraFXSettings {
    IslandSkinEnum m_IslandSkinEnum = IslandSkinEnum::BASIC;
    Handle<SceneObject> m_FXSceneObject;
};

// Shows the weather that goes with the island's skin, such as snow, in front of the camera.
class CameraFXManager : public Component {
public:
    void UpdateCameraFX();

    void OnStart() override;
    void OnDestroy() override;

    // The first entry for a skin counts.
    std::vector<CameraFXSettings> m_FXSettings;
};

} // namespace plink
