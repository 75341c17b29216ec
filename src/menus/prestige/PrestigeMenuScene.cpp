#include "menus/prestige/PrestigeMenuScene.h"

#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Panel.h"
#include "menus/prestige/UI_PrestigeFacilities.h"
#include "menus/prestige/UI_PrestigeInfo.h"
#include "menus/prestige/UI_Shop.h"

namespace plink {

void RegisterPrestigeMenuTemplates() {
    UI_Panel::Register(PanelEnum::UI_PrestigeInfo, UI_PrestigeInfo::Build);
    UI_Panel::Register(PanelEnum::UI_PrestigeFacilities, UI_PrestigeFacilities::Build);
}

void AddPrestigeShop(SceneObject& root) {
    UI_Shop::Build(*FindHud(root).m_BottomSlidingPanel->m_ShopTab);
}

} // namespace plink
