/*
 * Registers the builder of the shop's panel under its PanelEnum value and that of the hot button
 * under its prefab path.
 */
#include "menus/seasonal_shop/SeasonalShopScene.h"

#include "hud/panels/UI_Panel.h"
#include "menus/seasonal_shop/UI_RealSeasonalShop.h"
#include "menus/seasonal_shop/UI_SeasonalShopHotButton.h"

namespace plink {

void RegisterSeasonalShopTemplates() {
    UI_Panel::Register(PanelEnum::UI_RealSeasonalShop, UI_RealSeasonalShop::Build);
    Templates::Register("Prefab/UI/UI_SeasonalShopHotButton", UI_SeasonalShopHotButton::Build);
}

} // namespace plink
