#pragma once

#include "engine/animation/Animator.h"

namespace plink {

// Turns the events of a building's clips into plays of the Audio_BuildingData on the same object. It takes CalmIdleSFX,
// AlertIdleSFX, CalmToAlertSFX, AlertToCalmSFX, DestroySFX, HitSFX, Complete, CalmIdleVO, CalmToAlertVO, AlertToCalmVO,
// DestroyVO and HitVO.
class Audio_TriggerBuildingSounds : public Component, public AnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view operation, int argument) override;
};

} // namespace plink
