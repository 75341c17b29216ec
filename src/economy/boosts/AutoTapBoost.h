#pragma once

#include "economy/boosts/BoostController.h"

namespace plink {

// Taps by itself for the length of a run. Its effect is taps a second; they pay, but count for nothing else.
class AutoTapBoost : public BoostController {
public:
    BoostType GetBoostType() const override { return BoostType::BOOST_AUTOTAP; }
    void StartBoost(BoostDataContainer& bDC, bool manualDurationOverride) override;

private:
    void UpdateRun(BoostDataContainer& bDC, float runSeconds) override;

    float m_TapDelay = 1.0f;
    float m_AccumulatedUnprocessedTapTime = 0.0f;
};

} // namespace plink
