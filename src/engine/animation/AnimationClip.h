#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Callback.h"

#include <memory>
#include <string>
#include <string_view>

namespace plink {

// Keyframes on named joints and on any other property, and events at marked moments, for an Animator to play.
//
// A joint is the first object of that name below the animator's; the empty name is the animator's own object. Joint
// keys are relative to the joint's rest pose, and a joint that a model lacks is skipped, so one clip serves many
// models.
//
//     AnimationClip("Enter", 0.5f)
//         .Scale("Ribbon", {{0.0f, Vec3(0.0f)}, {0.3f, Vec3(1.0f), Ease::OutBack}})
//         .Drive({&group, &CanvasGroup::SetAlpha}, {{0.0f, 0.0f}, {0.2f, 1.0f}})
//         .Fire(0.5f, "DestroyMe")
class AnimationClip {
public:
    enum Channel : std::uint8_t { kMove, kTurn, kScale, kChannelCount };

    struct JointTrack {
        std::string joint;
        Channel channel;
        Keyframes<Vec3> keys;
    };
    struct Marker {
        float time;
        std::string operation;
        int argument;
    };

    AnimationClip(std::string name, float seconds);

    // The shared clip in assets/models/clips/NAME.clip (see the README there). One that is missing or malformed gives
    // one error and an empty clip. Copy it to add to it: AnimationClip(*Load("die")).Fire(1.0f, "KillUnit").
    static std::shared_ptr<const AnimationClip> Load(std::string_view name);
    // From the text of such a file; the source names it in an error.
    static std::optional<AnimationClip> Parse(std::string name, std::string_view text, std::string_view source);

    AnimationClip& Loop();
    // Offsets in the parent's space.
    AnimationClip& Move(std::string joint, Keyframes<Vec3> offsets);
    // Euler degrees about the joint's own axes.
    AnimationClip& Turn(std::string joint, Keyframes<Vec3> degrees);
    AnimationClip& Scale(std::string joint, Keyframes<Vec3> factors);
    // Hands absolute values to a setter: Drive(...) for a float, Drive<Vec2>(...), Drive<Vec3>(...), Drive<Color>(...).
    // A property keeps its last value in states that do not drive it.
    template <class T = float>
    AnimationClip& Drive(std::type_identity_t<Callback<T>> set, std::type_identity_t<Keyframes<T>> keys) {
        m_Properties.emplace_back(
            [set = std::move(set), keys = std::move(keys)](float time) { set(keys.Evaluate(time)); });
        return *this;
    }
    // Calls the named operation (see Animator::On) whenever the clip passes that time. No frame is too long for that.
    AnimationClip& Fire(float time, std::string operation, int argument = 0);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    bool IsLooping() const { return m_Looping; }
    const std::vector<JointTrack>& JointTracks() const { return m_JointTracks; }
    // In order of time.
    const std::vector<Marker>& Markers() const { return m_Markers; }
    void ApplyProperties(float time) const;

private:
    std::string m_Name;
    float m_Length;
    bool m_Looping = false;
    std::vector<JointTrack> m_JointTracks;
    std::vector<std::function<void(float)>> m_Properties;
    std::vector<Marker> m_Markers;
};

} // namespace plink
