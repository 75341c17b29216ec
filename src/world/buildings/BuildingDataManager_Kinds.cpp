/*
 * Answers what kind a building is from its tech name alone. Gem and seasonal buildings need an
 * exact match in the manager's lists, while the other tests accept a fragment anywhere in the
 * name.
 */
#include "foundation/text/Strings.h"
#include "world/buildings/BuildingDataManager.h"

namespace plink {

bool BuildingDataManager::IsGemBuilding(std::string_view techName) const {
    return std::ranges::find(m_GemBuildingList, techName) != m_GemBuildingList.end();
}

bool BuildingDataManager::IsSeasonalBuilding(std::string_view techName) const {
    return std::ranges::find(m_SeasonalBuildingList, techName) != m_SeasonalBuildingList.end();
}

bool BuildingDataManager::IsVaziStorage(std::string_view techName) {
    return Strings::Contains(techName, "SILOCOIN");
}

bool BuildingDataManager::IsTower(std::string_view techName) {
    return Strings::Contains(techName, "DEFTOWER");
}

// The type and the name must agree: a name containing "TREE_WATA" passes for WATATREE but not for
// FLAMTREE. A type outside this table gives false whatever the name.
bool BuildingDataManager::IsTree(std::string_view techName, PlinkBuildingType treeType) {
    static constexpr std::pair<PlinkBuildingType, std::string_view> kTrees[] = {
        {PlinkBuildingType::WATATREE, "TREE_WATA"},   {PlinkBuildingType::WINTATREE, "TREE_WINTA"},
        {PlinkBuildingType::FLAMTREE, "TREE_FLAM"},   {PlinkBuildingType::ROKTREE, "TREE_ROK"},
        {PlinkBuildingType::SHADOTREE, "TREE_SHADO"},
    };
    return std::ranges::any_of(
        kTrees, [&](const auto& tree) { return tree.first == treeType && Strings::Contains(techName, tree.second); });
}

} // namespace plink
