#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Animator;

// Plain names for the parameters of a unit's animator. Everything does nothing on an object without one.
class AnimationControllerScript : public Component {
public:
    void StartSpecialAttackAnim();
    // Not while an attack is playing.
    void StartAttackAnim();
    void StartDeathAnim();
    void PauseAnimation();
    void UnpauseAnimation();
    // Called in each frame, it takes a second to reach a full walk and a fifth of one to stand.
    void BlendWalking(bool startWalking);

    bool m_SkipIntroAnim = false;

private:
    void OnStart() override;

    Handle<Animator> m_Animator;
    float m_MovementAnimBlend = 0.0f;
};

} // namespace plink
