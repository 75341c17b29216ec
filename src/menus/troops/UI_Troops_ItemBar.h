#pragma once

#include "menus/item_list/ItemBar.h"
#include "world/troops/TroopUnlockData.h"

namespace plink {

// A bar of the troops tab. Its buy button asks first; then the troop is paid for, saved and brought onto the island.
class UI_Troops_ItemBar : public ItemBar {
public:
    static void Build(SceneObject& root);

    UI_Troops_ItemBar();

    void Initialise(const TroopUnlockData& unlockData);

private:
    const PlinkNumber& Price() const override;
    bool IsUnlocked() const override { return m_UnlockData.IsTroopUnlocked(); }
    std::optional<Lock> FindLock() const override;

    void BuyTroopConfirmation();
    void ShowTroopInfo();

    void BuyTroop(const TroopUnlockData& troop);

    TroopUnlockData m_UnlockData;
};

} // namespace plink
