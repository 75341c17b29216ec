#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

class Animator;
class MeshRenderer;

// Adds to the pose of joints after the animator has posed them, while the model is on the screen. A joint that no clip
// animates goes on moving and turning by as much in every frame.
class Troop_Offset : public Component {
public:
    struct OffsetJoint {
        Handle<SceneObject> m_joint;
        // In hundredths of a unit, and in degrees.
        Vec3 m_offset{0.0f};
        Vec3 m_rotation{0.0f};
        // The offset dies away during the state "Death".
        bool m_RevertOnDeath = false;
    };

    std::vector<OffsetJoint> offsetJoints;
    // Seconds, shared by the joints that revert.
    float m_DelayBeforeRevert = 0.0f;
    Handle<MeshRenderer> m_Renderer;

private:
    void OnStart() override;
    void OnAfterAnimation() override;

    Handle<Animator> m_Animator;
};

} // namespace plink
