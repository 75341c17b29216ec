#pragma once

#include "foundation/Singleton.h"

#include <string>
#include <string_view>

namespace plink {

// Holds the building table, and sells, places and grants the player's buildings.
class BuildingDataManager : public Singleton<BuildingDataManager> {
public:
    bool IsGemBuilding(std::string_view techName) const;
    bool IsSeasonalBuilding(std::string_view techName) const;
    // Into the inventory.
    void GetRewardBuilding(const std::string& technicalName, int quantity, bool addToCount);
};

} // namespace plink
