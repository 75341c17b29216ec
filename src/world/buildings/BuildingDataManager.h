#pragma once

#include "economy/story/PlinkBuildingType.h"
#include "foundation/Singleton.h"

#include <string>
#include <string_view>

namespace plink {

// Holds the building table, and sells, places and grants the player's buildings.
class BuildingDataManager : public Singleton<BuildingDataManager> {
public:
    // The building being edited, or null.
    SceneObject* GetSelectedInstanceBuilding() const;
    void ReparentSelectedBuildingToTiles(SceneObject& tile);
    bool IsGemBuilding(std::string_view techName) const;
    bool IsSeasonalBuilding(std::string_view techName) const;
    // These three go by the name alone. A type that is not a tree's matches nothing.
    static bool IsVaziStorage(std::string_view techName);
    static bool IsTower(std::string_view techName);
    static bool IsTree(std::string_view techName, PlinkBuildingType treeType);
    // Into the inventory.
    void GetRewardBuilding(const std::string& technicalName, int quantity, bool addToCount);
};

} // namespace plink
