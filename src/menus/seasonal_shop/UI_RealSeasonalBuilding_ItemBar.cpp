/*
 * Sells a building from its row. A press plays a sound and, if CheckOffer agrees, opens a prompt
 * whose confirmation runs PurchaseItem.
 */
#include "menus/seasonal_shop/UI_RealSeasonalBuilding_ItemBar.h"

#include "engine/ui/Image.h"
#include "foundation/GlobalEvents.h"
#include "menus/shared/ShopPurchases.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

using namespace menus;

void UI_RealSeasonalBuilding_ItemBar::Build(SceneObject& root) {
    root.Add<UI_RealSeasonalBuilding_ItemBar>().BuildRow();
}

void UI_RealSeasonalBuilding_ItemBar::ShowPurchaseConfirmationPrompt() {
    SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
    if (CheckOffer())
        ConfirmPurchase(m_Icon->GetPicture(), PurchaseQuestion(ItemName()),
                        {this, &UI_RealSeasonalBuilding_ItemBar::PurchaseItem});
}

void UI_RealSeasonalBuilding_ItemBar::PurchaseItem() {
    if (!CheckBalance())
        return;
    SoundInterface::Forward(&SoundMusicManager::PlayUISpawnBuilding);
    // The building is handed over before the currency is taken. A return added between the two
    // would leave the player with a building that was not paid for.
    StoreBuilding(m_ItemData.m_TechName, m_ItemData.m_TroopRace, m_Icon->GetPicture());
    GlobalEvents::SendAchievementProgressEvent("COLLECT_SEASONBUILDING", 1);
    Account().DecrementSeasonalCurrency(m_ItemData.m_Cost);
}

} // namespace plink
