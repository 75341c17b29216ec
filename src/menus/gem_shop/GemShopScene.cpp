/*
 * Connects the gem shop to the game: one function registers the advertisement button's template,
 * the other builds the shop in its menu tab.
 */
#include "menus/gem_shop/GemShopScene.h"

#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "menus/gem_shop/UI_SeasonalShop.h"
#include "menus/gem_shop/UI_ShopWatchAdsButton.h"

namespace plink {

void RegisterGemShopTemplates() {
    Templates::Register("Prefab/UI/UI_ShopWatchAdsButton", UI_ShopWatchAdsButton::Build);
}

void AddGemShop(SceneObject& root) {
    PlayerUIManager& hud = FindHud(root);
    hud.m_SeasonalShop = UI_SeasonalShop::Build(*hud.m_BottomSlidingPanel->m_SeasonalTab);
    // The shop reads this path when it is first enabled, so it must be set before then.
    hud.m_SeasonalShop->m_SeasonalShopData = "tables/gem_shop.csv";
}

} // namespace plink
