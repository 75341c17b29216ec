#pragma once

#include "foundation/numbers/PlinkNumber.h"

namespace plink {

// A price as a table would give it. The game computes troop prices instead: see TroopDataManager.
struct TroopCostData {
    std::string m_OriginalText;
    PlinkNumber m_TroopCost;

    void CalculatePlinkNumber() { m_TroopCost.InitWithFloatExponentString(m_OriginalText); }
};

} // namespace plink
