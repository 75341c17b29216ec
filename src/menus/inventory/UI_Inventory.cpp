/*
 * Controls the inventory screen: its two tabs, the counts on them and the button that keeps
 * everything. Initialise fills the pages that Build has laid out and opens the troops tab. From
 * then on, the selected index decides which list is visible and which items KeepAll works on.
 * Events keep the troop count up to date and close the screen when a building edit starts.
 */
#include "menus/inventory/UI_Inventory.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "menus/inventory/OwnedItems.h"
#include "menus/shared/Purchases.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

using namespace menus;

void UI_Inventory::OnEnable() {
    GlobalEvents::OnModifyBuildings.Add(this, &UI_Inventory::HandleModifyBuildings);
    OnTroopAmountChanged().Add(this, &UI_Inventory::UpdateTroopAmountText);
    PlayerUIManager::Instance()->m_InventoryPanelOpen = true;
}

// Takes back what OnEnable registered. The manager may already be gone here, for instance while
// everything is being torn down, hence the test.
void UI_Inventory::OnDisable() {
    GlobalEvents::OnModifyBuildings.Remove(this, &UI_Inventory::HandleModifyBuildings);
    OnTroopAmountChanged().Remove(this, &UI_Inventory::UpdateTroopAmountText);
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->m_InventoryPanelOpen = false;
}

void UI_Inventory::Initialise() {
    PlayerUIManager::Instance()->UpdateInventoryNotificationIcon(false);
    // PopulateButtons adds to a list without clearing it, so a second call on the same screen
    // would double the buttons.
    for (const Page& page : m_Pages)
        PopulateButtons(page);
    // Written once, unlike the troop count: this is the number of records, placed or not, and
    // keeping buildings leaves their records in place.
    m_Pages[kBuildingsTab].countText->SetText(
        std::to_string(Account().m_UserData.m_AllBuildingData.m_AllCreatedBuildingData.size()));
    UpdateTroopAmountText();
    ShowSelectedTab(kTroopsTab);
}

void UI_Inventory::HandleModifyBuildings() {
    UI_Panel::Instance()->OnCloseBtnClicked();
}

void UI_Inventory::OnClickTab(int index) {
    SoundInterface::Forward(&SoundMusicManager::PlayUISelect);
    ShowSelectedTab(index);
}

void UI_Inventory::ShowSelectedTab(int index) {
    m_SelectedTabIndex = index;
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_Pages[tab].list->Owner().SetActive(tab == index);
        m_Pages[tab].tabButton->ToggleBackingSprite(tab == index);
    }
}

void UI_Inventory::UpdateTroopAmountText() {
    // With 12 troops on the island, a maximum of 30 and 45 owned, this reads "12/30", the word for
    // active, then 45 and the word for total in brackets.
    m_Pages[kTroopsTab].countText->SetText(
        Strings::Format("{0}/{1} {2} ({3} {4})", OwnedItems::Troops().NumberOnIsland(),
                        Settings().m_MaximumNumberOfTroops, Localised("MENU_INVENTORY_PANEL_ACTIVE"),
                        Account().m_UserData.GetNumberOfTroopsOwned(), Localised("MENU_INVENTORY_PANEL_TOTAL")));
}

void UI_Inventory::KeepAllConfirmation() {
    const OwnedItems& items = *m_Pages[m_SelectedTabIndex].items;
    if (items.NumberOnIsland() == 0) {
        Refuse(Localised("POPUP_ERRORMSG_NONETOKEEP", items.Plural()));
        return;
    }
    AskYesOrNo(Localised("POPUP_KEEPALL_TITLE", items.Plural()), Localised("POPUP_KEEPALL_DESC", items.Plural()),
               {this, &UI_Inventory::KeepAll});
}

// Runs when the player agrees, and reads the selected tab anew. The event must follow the keeping,
// because the item buttons and the open description answer it by reading the counts again.
void UI_Inventory::KeepAll() {
    const OwnedItems& items = *m_Pages[m_SelectedTabIndex].items;
    items.KeepAll();
    SendAllKept();
    ShowMessage(Localised("POPUP_ERRORMSG_KEEPALL", items.Plural()), true);
}

} // namespace plink
