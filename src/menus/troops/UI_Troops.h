#pragma once

#include "menus/item_list/ItemTab.h"
#include "world/troops/TroopUnlockData.h"

namespace plink {

// The troops tab of the bottom menu: the troops of the catalogue that are sold for Rudar, in its order.
class UI_Troops : public ItemTab<UI_Troops, TroopUnlockData> {
public:
    static constexpr std::array<std::string_view, 2> kTutorialItems{"TROOP_TIKO_01_1STAR", "TROOP_TIKO_01_1STAR_RED"};

    // Takes the catalogue, once it and the player have been loaded.
    void PopulateTroops();
    // Lists the troops that pass the filter, from the top.
    void PopulateTroop(const ListFilter& filter) { ApplyFilter(filter); }
    void UpdateUIOnNewTroop() { m_List->UpdateBars(); }

    // The player has more than the price. Having just the price is enough to buy.
    bool CanAffordNextUpgrade() const;
    // Null while that troop is on no bar.
    SceneObject* GetTroopPurchaseButton(std::string_view techName) const { return m_List->GetPurchaseButton(techName); }

private:
    void FillBar(ItemBar& bar, const TroopUnlockData& row) const override;
};

} // namespace plink
