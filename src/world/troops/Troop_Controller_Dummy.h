#pragma once

#include "engine/animation/Animator.h"

namespace plink {

// For a model that shares the troops' clips but none of their effects and sounds: it swallows every event.
class Troop_Controller_Dummy : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view, int) override {}
};

} // namespace plink
