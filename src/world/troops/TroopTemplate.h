#pragma once

#include <string>

namespace plink {

// A designer's record of a troop. The game itself reads the catalogue instead: see TroopUnlockData.
struct TroopTemplate {
    std::string m_LoreName; // text id
    int m_MaxTroopQuantity = 0;
};

} // namespace plink
