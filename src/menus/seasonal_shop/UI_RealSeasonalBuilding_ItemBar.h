#pragma once

#include "menus/seasonal_shop/SeasonalItemBar.h"

namespace plink {

// A building of the seasonal shop. It goes to the inventory, and the shop stays open.
class UI_RealSeasonalBuilding_ItemBar : public SeasonalItemBar {
public:
    static void Build(SceneObject& root);

    void ShowPurchaseConfirmationPrompt();
    void PurchaseItem();

private:
    void HandleBuyPressed() override { ShowPurchaseConfirmationPrompt(); }
};

} // namespace plink
