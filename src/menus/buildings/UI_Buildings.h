#pragma once

#include "menus/item_list/ItemTab.h"
#include "world/buildings/BuildingUnlockData.h"

namespace plink {

// The buildings tab of the bottom menu: the whole building catalogue, in its order.
class UI_Buildings : public ItemTab<UI_Buildings, BuildingUnlockData> {
public:
    static constexpr std::array<std::string_view, 2> kTutorialItems{"BUILD_TIKO_BARRACKS_ALL_01_1STAR",
                                                                    "BUILD_TIKO_BARRACKS_ALL_01_1STAR_RED"};

    // Takes the catalogue, once it and the player have been loaded.
    void PopulateBuildings();
    // Lists the buildings that pass the filter, from the top.
    void PopulateBuilding(const ListFilter& filter) { ApplyFilter(filter); }
    void UpdateUIOnNewBuilding() { m_List->UpdateBars(); }

    // The player has more than the price. Having just the price is enough to buy.
    bool CanAffordNextUpgrade() const;
    // Null while that building is on no bar.
    SceneObject* GetBuildingPurchaseButton(std::string_view techName) const {
        return m_List->GetPurchaseButton(techName);
    }

private:
    void FillBar(ItemBar& bar, const BuildingUnlockData& row) const override;
};

} // namespace plink
