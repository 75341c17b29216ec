/*
 * Hooks callbacks onto animator states. The callbacks hold no data of their own and work on the
 * animator they are handed, so nothing has to outlive AttachTo.
 */
#include "presentation/animation/StateBehaviours.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace plink {

namespace {

using Hook = Callback<Animator&>;

constexpr float kSlowest = 0.9f;
constexpr float kFastest = 1.1f;

} // namespace

void Animator_AnimationSpeedRandomizer::AttachTo(Animator::State& state) {
    state.OnEnter(Hook::Unowned([](Animator& animator) {
        const float speed = Random::Range(kSlowest, kFastest);
        animator.SetSpeed(speed);
        if (auto* source = animator.Owner().GetInParents<AudioSource>())
            source->SetPitch(speed);
    }));
    // The speed belongs to the whole animator, so without this reset the next state would keep the
    // drawn pace.
    state.OnExit(Hook::Unowned([](Animator& animator) { animator.SetSpeed(1.0f); }));
}

void Animator_RandomNumber::AttachTo(Animator::State& state) {
    state.OnEnter(Hook::Unowned([](Animator& animator) {
        // With a maximum of 3 the draw gives 0, 1 or 2.
        animator.SetInt("RandomNumber", Random::Range(0, animator.GetInt("MaxRandNumber")));
    }));
}

} // namespace plink
