#pragma once

#include "economy/shops/ShopCategoryData.h"
#include "engine/render/Picture.h"

#include <string_view>

namespace plink {

// The premium catalogue: the packages of Gems, the troop packages and each season's premium troop. The main scene
// loads it while it is being built.
class ShopProductsDataManager {
public:
    // References to categories and products do not survive it.
    static void InitData();
    // Does its work once.
    static void InitProductIcons();

    // GEMS, TROOPS and SEASONAL, less any that failed to load.
    static const std::vector<ShopCategoryData>& GetShopCategoryList();
    // Null, with the category NONE, for an unknown id.
    static const ShopProductData* GetShopProductData(std::string_view productID, ShopCategoryEnum* category = nullptr);
    // None for an unknown id and for a SEASONAL product.
    static Picture GetProductIcon(std::string_view productID);
};

} // namespace plink
