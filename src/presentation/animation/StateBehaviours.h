#pragma once

#include "engine/animation/Animator.h"

namespace plink {

// Behaviours for a state of an animator. Each is attached once, while the animator is built.

// The state plays up to a tenth faster or slower, so that a crowd does not march in step, and the nearest audio source
// takes the same pitch.
struct Animator_AnimationSpeedRandomizer {
    static void AttachTo(Animator::State& state);
};

// Entering the state draws the int "RandomNumber" from 0 to below the int "MaxRandNumber".
struct Animator_RandomNumber {
    static void AttachTo(Animator::State& state);
};

} // namespace plink
