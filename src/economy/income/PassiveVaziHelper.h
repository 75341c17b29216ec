#pragma once

#include "foundation/numbers/PlinkNumber.h"

namespace plink {

struct FacilityData;

// The income formula of a facility, for its generator and for the screens that preview a level.
class PassiveVaziHelper {
public:
    // Rudar per second at that level, with the prestige levels that the player has bought for it.
    static PlinkNumber GetPassiveVaziRate(const FacilityData& refData, int level);
};

} // namespace plink
