#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Singleton.h"

namespace plink {

// Lets the tutorial hold the HQ's head still until the player has woken it.
class HeadController : public Singleton<HeadController> {
public:
    void ActivateAnimators(bool value) {
        m_HeadAnimator->SetEnabled(value);
        m_SecondHeadAnimator->SetEnabled(value);
    }

    // One turns the head and the other moves it. Both have the bool "SpecialAbility1".
    Handle<Animator> m_HeadAnimator;
    Handle<Animator> m_SecondHeadAnimator;
};

} // namespace plink
