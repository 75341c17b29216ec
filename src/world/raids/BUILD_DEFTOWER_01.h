#pragma once

#include "engine/animation/Animator.h"

namespace plink {

// Plays a tower's sounds for the events of its clips: StartIdleAudio, StartMoveAudio and StartDeathAudio, and the same
// with VO for Audio. The first and the last bring their voice with them.
class BUILD_DEFTOWER_01 : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view operation, int argument) override;

    // While it is set the seconds run down, and then the parent object is removed.
    bool m_ToBeDestroyed = false;
    float m_DespawnDuration = 0.0f;

private:
    void OnFrame() override;
};

} // namespace plink
