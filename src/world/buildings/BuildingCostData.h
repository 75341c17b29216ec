#pragma once

#include "foundation/numbers/PlinkNumber.h"

#include <string>

namespace plink {

// A price as a table writes it, and as a number.
struct BuildingCostData {
    void CalculatePlinkNumber() { m_BuildingCost = PlinkNumber::FromFloatExponentString(m_OriginalText); }

    std::string m_OriginalText;
    PlinkNumber m_BuildingCost;
};

} // namespace plink
