#pragma once

#include "economy/shops/ShopProductData.h"
#include "menus/seasonal_shop/SeasonalItemBar.h"

namespace plink {

// A troop of the seasonal shop, or the season's premium troop from the product catalogue. It arrives on the island at
// once, and the camera's flight to it closes the shop. TroopDataManager counts it for the achievements.
class UI_RealSeasonalTroop_ItemBar : public SeasonalItemBar {
public:
    static void Build(SceneObject& root);

    using SeasonalItemBar::Init;
    void Init(const ShopProductData& premiumTroop);

    void ConfirmTroopPurchase();
    void BuyTroop();
    void ConfirmPremiumTroopPurchase();
    void PurchasePremiumItem();

private:
    void HandleBuyPressed() override { ConfirmTroopPurchase(); }

    ShopProductData m_ShopProductData;
};

} // namespace plink
