#pragma once

#include "engine/scene/Component.h"
#include <limits>

namespace plink {

class BlobShadow;

// Keeps its object, a flyer's shadow, on the ground below the flyer.
class Troop_AirUnit_Shadow : public Component {
public:
    // From then on the shadow moves with its parent.
    void DisableShadowScript() { m_LockYTranslation = false; }

    // The part that flies.
    Handle<SceneObject> m_XYTranslation;
    float m_ShadowHeight = 0.0f;
    // The shadow fades out toward this distance from the island's centre, where the ground ends.
    float m_GroundRadius = std::numeric_limits<float>::max();
    bool m_LockYTranslation = true;

private:
    void OnStart() override;
    void OnAfterAnimation() override;

    Handle<BlobShadow> m_Shadow;
    float m_FullOpacity = 0.0f;
};

} // namespace plink
