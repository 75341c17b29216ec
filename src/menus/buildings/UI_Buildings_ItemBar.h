#pragma once

#include "menus/item_list/ItemBar.h"
#include "world/buildings/BuildingUnlockData.h"

namespace plink {

// A bar of the buildings tab. Its buy button only starts a placement: the building is paid for when the player confirms
// its spot in edit mode.
class UI_Buildings_ItemBar : public ItemBar {
public:
    static void Build(SceneObject& root);

    UI_Buildings_ItemBar();

    void Initialise(const BuildingUnlockData& unlockData);

private:
    const PlinkNumber& Price() const override;
    bool IsUnlocked() const override { return m_UnlockData.IsBuildingUnlocked(); }
    std::optional<Lock> FindLock() const override;

    void StartBuyBuildingProcess();
    void ShowBuildingInfo();

    BuildingUnlockData m_UnlockData;
};

} // namespace plink
