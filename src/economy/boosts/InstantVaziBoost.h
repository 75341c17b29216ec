#pragma once

#include "economy/boosts/BoostController.h"

namespace plink {

// Pays as many taps as its effect at once, and goes straight into its recharge.
class InstantVaziBoost : public BoostController {
public:
    BoostType GetBoostType() const override { return BoostType::BOOST_INSTANTKOINS; }
    void StartBoost(BoostDataContainer& bDC, bool manualDurationOverride) override;
};

} // namespace plink
