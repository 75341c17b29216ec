#pragma once

#include "world/troops/RoadWalker.h"
#include "world/troops/TappableWander.h"

namespace plink {

// A troop that walks the roads. Each further tap keeps it standing longer.
class AI_GroundPeaceWander : public TappableWander, public RoadWalker {
public:
    AI_GroundPeaceWander() : RoadWalker(static_cast<PeaceWander&>(*this)) { m_AIState = AIState::Idle; }

    // In seconds.
    float m_IdleAddedPerTap = 5.0f;
    float m_MaxInteractIdleDuration = 20.0f;

private:
    void Move() override { Walk(); }
    void StopForTap(bool isFirstTap) override;
    void ShowWalking(bool walking) override { Animate("Walking", walking); }
};

} // namespace plink
