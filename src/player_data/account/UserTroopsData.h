#pragma once

#include "world/troops/TroopCreatedData.h"
#include "world/troops/TroopQuantityData.h"

#include <memory>
#include <vector>

namespace plink {

// The player's troops, as kept in "troop.dat".
struct UserTroopsData {
    // One record per troop, placed or not, in the order of acquiring. None is null.
    std::vector<std::shared_ptr<TroopCreatedData>> m_AllCreatedTroopData;
    // One count per kind, in the order in which the kinds were first owned.
    std::vector<TroopQuantityData> m_AllOwnedTroops;

    void Reset() { *this = {}; }
};

} // namespace plink
