#pragma once

#include "economy/shops/RealSeasonalShopItemData.h"

#include <string_view>
#include <vector>

namespace plink {

// The offers of one season, in the order in which the shop shows them.
struct RealSeasonalShopItemList {
    std::string m_SearchSeasonKey; // the season's part of a technical name
    std::string m_PremiumTroopTechnicalName;
    std::vector<RealSeasonalShopItemData> m_PackageList;
    std::vector<RealSeasonalShopItemData> m_BuildingList;
    std::vector<RealSeasonalShopItemData> m_TroopList;

    // The sheet of a season up to Easter, which holds only offers. They are sorted by price.
    static RealSeasonalShopItemList ParseSheet(std::string_view text);
    // The record of a later season.
    static RealSeasonalShopItemList LoadRecord(std::string_view tableName);

private:
    void Add(RealSeasonalShopItemData item);
};

} // namespace plink
