#pragma once

#include "economy/shops/SeasonalShopProductData.h"

#include <string_view>
#include <vector>

namespace plink {

// The troops and buildings that are sold for Gems, each in the order of display. The table has one offer a line and no
// heading, and its empty cells do not count:
//
//     TROOPS or BUILDING, people, -, -, -, technical name, -, -, -, price
struct GemShopTable {
    std::vector<SeasonalShopProductData> m_TroopsList;
    std::vector<SeasonalShopProductData> m_BuildingsList;

    // A row of any other kind is passed over. One that is too short or has no proper price is logged and left out.
    static GemShopTable Parse(std::string_view text);
};

} // namespace plink
