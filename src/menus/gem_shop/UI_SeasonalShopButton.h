#pragma once

#include "economy/shops/SeasonalShopProductData.h"
#include "engine/scene/Component.h"

namespace plink {

class BuyButton;
class Image;
class Picture;
namespace menus {
struct OfferCard;
}

// A troop or building of the gem shop. A troop arrives on the island at once; a building goes to the inventory.
class UI_SeasonalShopButton : public Component {
public:
    // Makes the card offer the product.
    static UI_SeasonalShopButton& On(const menus::OfferCard& card, const SeasonalShopProductData& product,
                                     const Picture& icon);

    void ShowPurchaseConfirmationPrompt();
    void PurchaseItem();
    void ShowBuildingInfo();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool CanAfford() const;
    void HandleGemsChanged();
    // False when it cannot be given.
    bool Grant();

    Handle<Image> m_IconImage;
    Handle<BuyButton> m_PurchaseButton;
    SeasonalShopProductData m_ProductData;
};

} // namespace plink
