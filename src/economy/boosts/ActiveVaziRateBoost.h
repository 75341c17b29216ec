#pragma once

#include "economy/boosts/BoostController.h"

namespace plink {

// Multiplies the Rudar per tap for the length of a run. Its effect is a percentage, of which whole hundreds count.
class ActiveVaziRateBoost : public BoostController {
public:
    static int ToMultiplier(int effect) { return effect / 100; }

    BoostType GetBoostType() const override { return BoostType::BOOST_ACTIVEKOINSRATE; }
    void StartBoost(BoostDataContainer& bDC, bool manualDurationOverride) override;

private:
    void UpdateRun(BoostDataContainer& bDC, float runSeconds) override;

    bool m_ParticlesStopped = false;
    bool m_OutroStarted = false;
};

} // namespace plink
