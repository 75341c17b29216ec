/*
 * Adds each joint's offset and rotation on top of the pose that the animator has just written, and
 * shrinks the offsets of marked joints after death.
 */
#include "presentation/animation/Troop_Offset.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace plink {

namespace {

constexpr float kOffsetUnit = 0.01f;
constexpr float kRevertRate = 3.0f;

} // namespace

void Troop_Offset::OnStart() {
    m_Animator = Owner().Get<Animator>();
}

void Troop_Offset::OnAfterAnimation() {
    if (!m_Animator || !m_Animator->IsEnabled() || !m_Renderer || !m_Renderer->IsVisible())
        return;
    for (OffsetJoint& entry : offsetJoints) {
        if (!entry.m_joint)
            continue;
        // The order of the tests matters: the delay counts down only for a joint that reverts, and
        // only in the state "Death".
        if (entry.m_RevertOnDeath && m_Animator->IsInState("Death") && (m_DelayBeforeRevert -= Time::Delta()) <= 0.0f)
            entry.m_offset = Lerp(entry.m_offset, Vec3(0.0f), kRevertRate * Time::Delta());
        SceneObject& joint = *entry.m_joint;
        // An offset of 50 moves the joint by half a unit in its parent's space.
        joint.SetLocalPosition(joint.LocalPosition() + entry.m_offset * kOffsetUnit);
        joint.SetLocalRotation(joint.LocalRotation() * FromEuler(entry.m_rotation));
    }
}

} // namespace plink
