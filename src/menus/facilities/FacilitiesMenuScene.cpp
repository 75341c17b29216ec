/*
 * Builds the facilities tab into the HUD's bottom sliding panel and leaves a reference to it with
 * the HUD manager.
 */
#include "menus/facilities/FacilitiesMenuScene.h"

#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "menus/facilities/UI_Facilities.h"

namespace plink {

void AddFacilitiesMenu(SceneObject& root) {
    PlayerUIManager& hud = FindHud(root);
    hud.m_UIFacilities = UI_Facilities::Build(*hud.m_BottomSlidingPanel);
}

} // namespace plink
