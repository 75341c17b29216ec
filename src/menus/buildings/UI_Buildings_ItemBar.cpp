/*
 * Presents one building of the catalogue as a bar and starts its placement when the buy button is
 * pressed. Initialise stores the row that the lock check, the purchase and the info popup read
 * afterwards, so it has to run before any of them.
 */
#include "menus/buildings/UI_Buildings_ItemBar.h"

#include "foundation/GlobalEvents.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/popups/UI_Popup_ItemInfo.h"
#include "menus/inventory/OwnedItems.h"
#include "menus/shared/Purchases.h"
#include "world/buildings/BuildingDataManager.h"

namespace plink {

using namespace menus;

void UI_Buildings_ItemBar::Build(SceneObject& root) {
    auto& bar = root.Add<UI_Buildings_ItemBar>();
    bar.BuildRow({&bar, &UI_Buildings_ItemBar::StartBuyBuildingProcess},
                 {&bar, &UI_Buildings_ItemBar::ShowBuildingInfo});
}

UI_Buildings_ItemBar::UI_Buildings_ItemBar() : ItemBar(OwnedItems::Buildings(), "MENU_BUILD_BUTTON_BUY") {}

void UI_Buildings_ItemBar::Initialise(const BuildingUnlockData& unlockData) {
    // Stored before ShowItem because the overrides for the lock read this member; on a bar that is
    // filled again they would otherwise answer for the previous building.
    m_UnlockData = unlockData;
    ShowItem(unlockData.m_TechnicalName);
}

const PlinkNumber& UI_Buildings_ItemBar::Price() const {
    // The cost is asked for without naming a building, so at a given moment each bar shows the
    // same price.
    return BuildingDataManager::Instance()->GetNextBuildingCost();
}

std::optional<ItemBar::Lock> UI_Buildings_ItemBar::FindLock() const {
    const BuildingUnlockData& row = m_UnlockData;
    const std::string& required = row.m_UnlockBuildingRequiredTechnicalName;
    // Locked while too few of the required building are owned: if 3 are needed, 2 give a lock and
    // 3 do not. One sentence serves as both the requirement and the refusal.
    if (row.m_UnlockCondition == BuildingUnlockCondition::PREVBUILDINGBUILT &&
        Account().m_UserData.GetSpecificBuildingOwnedCount(required) < row.m_UnlockBuildingQuantity) {
        const std::string need =
            Localised("UNLOCK_CONDITION_BUILDINGREQ", row.m_UnlockBuildingQuantity, Localised(required + "_NAME"));
        return Lock{.requirement = need, .buttonText = Localised("MENU_BUILD_BUTTON_BUY"), .refusal = need};
    }
    // Reaching the required level is enough: for level 4, a player at level 3 is locked out and
    // one at level 4 is not.
    if (row.m_UnlockCondition == BuildingUnlockCondition::HQLEVEL && Account().GetHQLevel() < row.m_HQLevelRequired) {
        return Lock{.requirement = Localised("REQUIRE_HQ_LVL") + std::to_string(row.m_HQLevelRequired),
                    .buttonText = Localised("MENU_UPGRADE_BUTTON_LEVELUP") + Localised("MENU_BIGHQ_NAME"),
                    .refusal = RequiresHQLevelText(row.m_HQLevelRequired)};
    }
    // A row with another condition, or with its condition met, has no lock to describe here.
    return std::nullopt;
}

void UI_Buildings_ItemBar::StartBuyBuildingProcess() {
    // The offer is checked first, and the test for a full island runs only if it passes.
    if (!CheckOffer() || RefuseIfIslandFull())
        return;
    // Stops before the menu and the mode are touched, so a building that could not be created does
    // not lead into edit mode.
    if (!BuildingDataManager::Instance()->CreateBuildingForPlacement(m_UnlockData.m_TechnicalName, &m_UnlockData))
        return;
    // Entering edit mode and leaving it each toggle the menu, and both times it is to open on this tab.
    UI_BottomSlidingPanel& menu = *UI_BottomSlidingPanel::Instance();
    menu.UpdateUseLastSelectedIndex(true);
    GlobalEvents::SendModifyBuildingEvent();
    GlobalEvents::SendEnterEditMode();
    menu.UpdateUseLastSelectedIndex(true);
}

void UI_Buildings_ItemBar::ShowBuildingInfo() {
    // Without a popup there is nothing to fill, and the press has no further effect.
    if (UI_Popup_ItemInfo* info = OpenItemInfo())
        info->Initialise(m_UnlockData);
}

} // namespace plink
