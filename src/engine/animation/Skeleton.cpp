/*
 * Turns clip tracks into joint transforms. Bind resolves a clip's tracks to indices into m_Joints,
 * so it must run before Apply is given that binding. Apply rebuilds each pose from rest, fades it
 * against the copy that BeginFade took, and writes it to the scene objects. Release empties
 * m_Joints, which ends the use of earlier bindings.
 */
#include "engine/animation/Skeleton.h"

#include "engine/scene/SceneObject.h"

namespace plink {

Skeleton::Binding Skeleton::Bind(const AnimationClip& clip, SceneObject& root) {
    Binding binding;
    const auto& tracks = clip.JointTracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        SceneObject* object = tracks[i].joint.empty() ? &root : root.FindBelow(tracks[i].joint);
        if (!object)
            continue;
        const int joint = IndexOf(*object);
        binding.push_back({int(i), joint});
        // Stays set until Release, so a clip without this channel still writes it and thereby
        // returns it to rest.
        m_Joints[joint].animated[tracks[i].channel] = true;
    }
    return binding;
}

// The rest pose is read only when an object is first met; binding a second clip in mid-movement
// therefore keeps the true one.
int Skeleton::IndexOf(SceneObject& object) {
    for (std::size_t i = 0; i < m_Joints.size(); ++i)
        if (m_Joints[i].object.Get() == &object)
            return int(i);
    m_Joints.push_back({object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    return int(m_Joints.size()) - 1;
}

void Skeleton::BeginFade() {
    for (Joint& joint : m_Joints)
        joint.fadeFrom = joint.pose;
}

void Skeleton::Apply(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    for (Joint& joint : m_Joints)
        joint.pose = kAtRest;

    for (const BoundTrack& bound : binding) {
        const AnimationClip::JointTrack& track = clip.JointTracks()[bound.track];
        const Vec3 value = track.keys.Evaluate(time);
        Vec3& channel = m_Joints[bound.joint].pose[track.channel];
        // Tracks on one channel add up: scales of 2 and 1.5 give 3, moves of 1 and 0.5 give 1.5.
        channel = track.channel == AnimationClip::kScale ? channel * value : channel + value;
    }

    for (Joint& joint : m_Joints) {
        if (weight < 1.0f)
            joint.FadeIn(weight);
        joint.Write();
    }
}

void Skeleton::Release() {
    for (Joint& joint : m_Joints) {
        joint.pose = kAtRest;
        joint.Write();
    }
    m_Joints.clear();
}

void Skeleton::Joint::FadeIn(float weight) {
    // A wheel that has spun most of the way round must not unwind.
    Vec3& from = fadeFrom[AnimationClip::kTurn];
    const Vec3& to = pose[AnimationClip::kTurn];
    // Shifts the start by whole turns: from 710 to 0 degrees the shortest way is +10, so the fade
    // starts at -10.
    for (int axis = 0; axis < 3; ++axis)
        from[axis] = to[axis] - DeltaAngle(from[axis], to[axis]);

    for (std::size_t channel = 0; channel < pose.size(); ++channel)
        pose[channel] = Blend(fadeFrom[channel], pose[channel], weight);
}

void Skeleton::Joint::Write() const {
    SceneObject* target = object.Get();
    if (!target)
        return;
    if (animated[AnimationClip::kMove])
        target->SetLocalPosition(restPosition + pose[AnimationClip::kMove]);
    if (animated[AnimationClip::kTurn]) {
        const Vec3& turn = pose[AnimationClip::kTurn];
        target->SetLocalRotation(turn == Vec3(0.0f) ? restRotation : restRotation * FromEuler(turn));
    }
    if (animated[AnimationClip::kScale])
        target->SetLocalScale(restScale * pose[AnimationClip::kScale]);
}

} // namespace plink
