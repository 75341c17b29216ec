/*
 * Builds an animation clip through calls that can be chained, gathering joint tracks and
 * time-ordered markers, and runs the clip's property functions for a given time.
 */
#include "engine/animation/AnimationClip.h"

namespace plink {

AnimationClip::AnimationClip(std::string name, float seconds)
    : m_Name(std::move(name)), m_Length(std::max(seconds, 0.0f)) {}

AnimationClip& AnimationClip::Loop() {
    // A clip of zero length stays unlooped.
    m_Looping = m_Length > 0.0f;
    return *this;
}

AnimationClip& AnimationClip::Move(std::string joint, Keyframes<Vec3> offsets) {
    m_JointTracks.push_back({std::move(joint), kMove, std::move(offsets)});
    return *this;
}

AnimationClip& AnimationClip::Turn(std::string joint, Keyframes<Vec3> degrees) {
    m_JointTracks.push_back({std::move(joint), kTurn, std::move(degrees)});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string joint, Keyframes<Vec3> factors) {
    m_JointTracks.push_back({std::move(joint), kScale, std::move(factors)});
    return *this;
}

AnimationClip& AnimationClip::Fire(float time, std::string operation, int argument) {
    // In a clip of 2 seconds, a marker at 3 is moved to 2.
    time = std::clamp(time, 0.0f, m_Length);
    // Inserting after equal times keeps markers for the same moment in the order in which they
    // were added.
    const auto place = std::ranges::upper_bound(m_Markers, time, {}, &Marker::time);
    m_Markers.insert(place, {time, std::move(operation), argument});
    return *this;
}

void AnimationClip::ApplyProperties(float time) const {
    for (const auto& apply : m_Properties)
        apply(time);
}

} // namespace plink
