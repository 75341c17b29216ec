/*
 * Loads the premium catalogue, one table per category, and looks up products and their icons by
 * product id. InitData has to run first, since the lookups find nothing in an empty catalogue. The
 * functions share one Catalogue, which they get through Local.
 */
#include "economy/shops/ShopProductsDataManager.h"

#include "economy/TableRow.h"
#include "engine/assets/Pictures.h"
#include "engine/assets/Resources.h"
#include "engine/core/Local.h"
#include "foundation/Logging.h"

#include <map>

namespace plink {

namespace {

struct Catalogue {
    std::vector<ShopCategoryData> categories;
    // Keyed by product id. The transparent std::less<> lets find take a string_view without
    // building a string.
    std::map<std::string, Picture, std::less<>> icons;
    bool iconsLoaded = false;
};

// The calls follow the order of the table's columns and must not be rearranged.
ShopProductData ReadProduct(TableRow& row) {
    ShopProductData product;
    product.m_RewardType = row.NextEnum<RewardTypeEnum>();
    product.m_ProductID = row.NextText();
    product.m_Title = row.NextText();
    product.m_ShortDescription = row.NextText();
    product.m_Description = row.NextText();
    product.m_Price = row.NextText();
    product.m_SaleText = row.NextText();
    // There is no column for the sale itself: a product is on sale when it has a sale text.
    product.m_IsOnSale = !product.m_SaleText.empty();
    product.m_IconPath = row.NextText();
    product.m_TechnicalName = row.NextText();
    product.m_Amount = row.NextInt();
    return product;
}

} // namespace

void ShopProductsDataManager::InitData() {
    std::vector<ShopCategoryData>& categories = Local<Catalogue>().categories;
    // A repeated call replaces the catalogue instead of doubling it. Product pointers handed out
    // earlier become invalid here.
    categories.clear();
    for (const ShopCategoryEnum name : {ShopCategoryEnum::GEMS, ShopCategoryEnum::TROOPS, ShopCategoryEnum::SEASONAL}) {
        const std::string table = TableRow::RecordTableName("AutoGenData/RealMoneyShop_GOOGLE_" + NameOf(name));
        // A missing table costs only its own category, which is then absent from the list.
        if (!Resources::Exists(table)) {
            Logging::LogError("Failed to load " + NameOf(name) + " Shop Data!");
            continue;
        }
        ShopCategoryData& category = categories.emplace_back();
        category.m_CategoryName = name;
        for (TableRow& row : TableRow::Load(table))
            category.AddProduct(ReadProduct(row));
    }
    InitProductIcons();
}

void ShopProductsDataManager::InitProductIcons() {
    Catalogue& catalogue = Local<Catalogue>();
    // Reads the flag and sets it in one step, so the icons are looked up on the first call only. A
    // later InitData keeps the icons already found.
    if (std::exchange(catalogue.iconsLoaded, true))
        return;
    for (const ShopCategoryData& category : catalogue.categories) {
        // Seasonal products get no icon here, so GetProductIcon returns an empty picture for them.
        if (category.m_CategoryName == ShopCategoryEnum::SEASONAL)
            continue;
        for (const ShopProductData& product : category.m_Products) {
            if (product.m_IconPath.empty())
                Logging::LogError("[InitProductIcons] No ICON PATH found for: " + product.m_ProductID);
            else
                catalogue.icons[product.m_ProductID] = Pictures::Find(product.m_IconPath);
        }
    }
}

const std::vector<ShopCategoryData>& ShopProductsDataManager::GetShopCategoryList() {
    return Local<Catalogue>().categories;
}

const ShopProductData* ShopProductsDataManager::GetShopProductData(std::string_view productID,
                                                                   ShopCategoryEnum* category) {
    // Set before the search, so that the caller gets NONE when nothing matches. The category
    // pointer may be null.
    if (category)
        *category = ShopCategoryEnum::NONE;
    for (const ShopCategoryData& candidate : GetShopCategoryList()) {
        for (const ShopProductData& product : candidate.m_Products) {
            if (product.m_ProductID != productID)
                continue;
            if (category)
                *category = candidate.m_CategoryName;
            // The first match wins, in the order of the categories. The pointer leads into the
            // catalogue itself and holds until the next InitData.
            return &product;
        }
    }
    return nullptr;
}

Picture ShopProductsDataManager::GetProductIcon(std::string_view productID) {
    const auto& icons = Local<Catalogue>().icons;
    const auto found = icons.find(productID);
    // An unknown id gives an empty picture and adds no entry to the map, as operator[] would.
    return found != icons.end() ? found->second : Picture();
}

} // namespace plink
