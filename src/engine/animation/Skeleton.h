#pragma once

#include "engine/animation/AnimationClip.h"

namespace plink {

class SceneObject;

// The joints that an Animator's clips move, with their rest poses. Only the channels that some clip animates are ever
// written, and they are at rest in a clip that leaves them out.
class Skeleton {
public:
    // The joint tracks of a clip that find their joint, each with that joint. A track whose joint the model lacks is
    // left out, so that a clip costs nothing for the joints that a model does not have.
    struct BoundTrack {
        int track;
        int joint;
    };
    using Binding = std::vector<BoundTrack>;

    // Finds the clip's joints. One that is new to the skeleton is taken to be at rest.
    Binding Bind(const AnimationClip& clip, SceneObject& root);
    // Remembers the pose last applied as the one to fade from.
    void BeginFade();
    // The weight is the clip's share against the remembered pose.
    void Apply(const AnimationClip& clip, const Binding& binding, float time, float weight);
    // Puts the joints back at rest and forgets them.
    void Release();

private:
    using Pose = std::array<Vec3, AnimationClip::kChannelCount>;
    static constexpr Pose kAtRest{Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)};

    struct Joint {
        Handle<SceneObject> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        std::array<bool, AnimationClip::kChannelCount> animated{};
        Pose pose = kAtRest;
        Pose fadeFrom = kAtRest;

        void FadeIn(float weight);
        void Write() const;
    };

    int IndexOf(SceneObject& object);

    std::vector<Joint> m_Joints;
};

} // namespace plink
