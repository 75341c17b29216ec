#pragma once

#include "world/buildings/BuildingCreatedData.h"
#include "world/buildings/BuildingQuantityData.h"

#include <memory>
#include <vector>

namespace plink {

// The player's buildings, as kept in "building.dat".
struct UserBuildingsData {
    // One record per building, placed or not, in the order of acquiring. None is null.
    std::vector<std::shared_ptr<BuildingCreatedData>> m_AllCreatedBuildingData;
    // One count per kind, in the order in which the kinds were first owned.
    std::vector<BuildingQuantityData> m_AllOwnedBuildings;

    void Reset() { *this = {}; }
};

} // namespace plink
