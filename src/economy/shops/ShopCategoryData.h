#pragma once

#include "economy/shops/ShopProductData.h"

#include <vector>

namespace plink {

enum class ShopCategoryEnum { NONE, GEMS, TROOPS, SEASONAL };

// One category of the premium catalogue, with its products in the order of display.
struct ShopCategoryData {
    ShopCategoryEnum m_CategoryName = ShopCategoryEnum::NONE;
    std::vector<ShopProductData> m_Products;

    void AddProduct(ShopProductData product) { m_Products.push_back(std::move(product)); }
};

} // namespace plink
