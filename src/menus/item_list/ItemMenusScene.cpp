#include "menus/item_list/ItemMenusScene.h"

#include "engine/ui/kit/Kit.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Panel.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/buildings/UI_Buildings_ItemBar.h"
#include "menus/filter/UI_FilterPanel.h"
#include "menus/inventory/UI_Inventory.h"
#include "menus/troops/UI_Troops.h"
#include "menus/troops/UI_Troops_ItemBar.h"

namespace plink {

using namespace kit;

namespace {

template <class Tab, class Bar>
Tab& AddItemTab(SceneObject& page, std::string_view noResultId, TutorialQuestEnum tutorialQuest) {
    auto& tab = page.Add<Tab>();
    auto& list = page.Add<ItemList>();
    tab.m_List = list;
    list.m_BarTemplate = {"Bar", Bar::Build};
    list.m_TutorialQuest = tutorialQuest;
    list.m_ScrollRect = AddScrollView({page, "List"});
    list.m_NoResultText = AddLabel({page, "NoResult", At::Fill().Inset(kScreenMargin)}, kBody.Colored(kSoftInk),
                                   Global_Localisation::GetText(noResultId));
    list.m_NoResultText->Owner().SetActive(false);
    return tab;
}

} // namespace

void RegisterItemMenuTemplates() {
    UI_Panel::Register(PanelEnum::UI_Inventory, UI_Inventory::Build);
}

void AddItemMenus(SceneObject& root) {
    PlayerUIManager& hud = FindHud(root);
    UI_BottomSlidingPanel& menu = *hud.m_BottomSlidingPanel;
    hud.m_UIBuildings = AddItemTab<UI_Buildings, UI_Buildings_ItemBar>(*menu.m_BuildingTab, "FILTER_NORESULT_BUILDING",
                                                                       TutorialQuestEnum::PHASE1_QUEST4START);
    hud.m_UITroop = AddItemTab<UI_Troops, UI_Troops_ItemBar>(*menu.m_TroopsTab, "FILTER_NORESULT_TROOP",
                                                             TutorialQuestEnum::PHASE1_QUEST5START);
    hud.m_FilterPanel = UI_FilterPanel::Build(menu, *hud.m_UIBuildings, *hud.m_UITroop);
}

} // namespace plink
