/*
 * Hands the building catalogue to the tab's list and fills its bars row by row. The managers are
 * used without a check, so they have to exist before these calls.
 */
#include "menus/buildings/UI_Buildings.h"

#include "menus/buildings/UI_Buildings_ItemBar.h"
#include "player_data/account/UserAccountManager.h"
#include "world/buildings/BuildingDataManager.h"

namespace plink {

void UI_Buildings::PopulateBuildings() {
    SetFullList(BuildingDataManager::Instance()->m_UnlockData);
}

bool UI_Buildings::CanAffordNextUpgrade() const {
    return UserAccountManager::Instance()->GetRudar() > BuildingDataManager::Instance()->GetNextBuildingCost();
}

void UI_Buildings::FillBar(ItemBar& bar, const BuildingUnlockData& row) const {
    // The cast is unchecked: the bars of this tab have to be UI_Buildings_ItemBar objects.
    static_cast<UI_Buildings_ItemBar&>(bar).Initialise(row);
}

} // namespace plink
