#pragma once

#include "economy/shops/ShopProductData.h"
#include "engine/scene/Component.h"

namespace plink {

class Image;
class Picture;
namespace menus {
struct OfferCard;
}

// A package of the product catalogue in the gem shop: Gems or a troop, handed over once the player confirms.
class UI_ShopButton : public Component {
public:
    // Makes the card offer the product.
    static UI_ShopButton& On(const menus::OfferCard& card, const ShopProductData& product, const Picture& icon);
    // The starter package can be had once.
    static bool IsAvailable(const ShopProductData& product);

    const std::string& ProductID() const { return m_ProductData.m_ProductID; }

    void ShowPurchaseConfirmationPrompt();
    void PurchaseItem();
    void ShowProductInfo();

private:
    Handle<Image> m_IconImage;
    ShopProductData m_ProductData;
};

} // namespace plink
