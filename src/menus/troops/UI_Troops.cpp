/*
 * Feeds the troops tab from the catalogue and fills its bars.
 */
#include "menus/troops/UI_Troops.h"

#include "menus/troops/UI_Troops_ItemBar.h"
#include "player_data/account/UserAccountManager.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

void UI_Troops::PopulateTroops() {
    // This is a copy, so erasing the troops that are given rather than sold leaves the catalogue
    // whole.
    std::vector<TroopUnlockData> rows = TroopDataManager::Instance()->m_UnlockData;
    std::erase_if(rows,
                  [](const TroopUnlockData& row) { return row.m_UnlockCondition == TroopUnlockCondition::GIVEN; });
    SetFullList(std::move(rows));
}

bool UI_Troops::CanAffordNextUpgrade() const {
    return UserAccountManager::Instance()->GetRudar() > TroopDataManager::Instance()->GetNextTroopCost();
}

void UI_Troops::FillBar(ItemBar& bar, const TroopUnlockData& row) const {
    // The cast is unchecked and relies on this tab's bars all being UI_Troops_ItemBar.
    static_cast<UI_Troops_ItemBar&>(bar).Initialise(row);
}

} // namespace plink
