/*
 * Sells a troop through one kind of row that is set up in two ways. An ordinary row goes from
 * ConfirmTroopPurchase through a question to BuyTroop, which charges seasonal currency. A premium
 * row is set up by the Init below, which binds the button to ConfirmPremiumTroopPurchase, and its
 * answer leads to PurchasePremiumItem. Both paths end in GiveTroop, which hands the troop over and
 * prepares the bottom menu for the end of picture mode.
 */
#include "menus/seasonal_shop/UI_RealSeasonalTroop_ItemBar.h"

#include "hud/menu/UI_BottomSlidingPanel.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/ShopPurchases.h"
#include "presentation/sound/SoundInterface.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

using namespace menus;

namespace {

// False when it cannot be given. A seasonal troop does not raise the rate per tap.
bool GiveTroop(const std::string& technicalName, int quantity) {
    // This comes before the menu is touched: without an arrival there is no toggle to make up for.
    if (!TroopDataManager::Instance()->GetRewardTroop(technicalName, quantity, false, false))
        return false;
    // Leaving picture mode toggles the bottom menu, though the troop's arrival has entered it without. Turning the flag
    // over now has the player find the menu as it was.
    UI_BottomSlidingPanel& menu = *UI_BottomSlidingPanel::Instance();
    // A closed menu is marked open here, and the later toggle marks it closed again.
    menu.ForcePanelBool(!menu.m_IsPanelOpen);
    // The flag has been turned over by now, so this branch is for a menu that was closed before.
    if (menu.m_IsPanelOpen)
        menu.UpdateDisablePanelAnimation(true);
    return true;
}

} // namespace

void UI_RealSeasonalTroop_ItemBar::Build(SceneObject& root) {
    root.Add<UI_RealSeasonalTroop_ItemBar>().BuildRow();
}

void UI_RealSeasonalTroop_ItemBar::Init(const ShopProductData& premiumTroop) {
    m_ShopProductData = premiumTroop;
    const TroopUnlockData troop = TroopDataManager::Instance()->GetUnlockData(premiumTroop.m_TechnicalName);
    RealSeasonalShopItemData item;
    item.m_ItemType = SeasonalShopItemType::TROOP;
    item.m_TechName = premiumTroop.m_TechnicalName;
    item.m_Quantity = 1;
    item.m_TroopRace = troop.m_Race;
    item.m_IsGround = !troop.m_Flying;
    // The row is first filled like any other, and the lines below then have the last word on the
    // card, the name and the button.
    ShowItem(item);

    m_Card->SetPicture(kit::PictureOf(kit::Surface::Highlight));
    m_ItemNameText->SetText(Localised(premiumTroop.m_Title));
    m_PurchaseButton->m_CaptionText->SetActive(false);
    m_PurchaseButton->m_CurrencyIcon->Owner().SetActive(false);
    m_PurchaseButton->m_CostText->SetText(Localised("BUILDING_BUY_PREFIX"));
    m_PurchaseButton->m_Button->OnClick({this, &UI_RealSeasonalTroop_ItemBar::ConfirmPremiumTroopPurchase});
}

void UI_RealSeasonalTroop_ItemBar::ConfirmTroopPurchase() {
    if (!CheckOffer())
        return;
    SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
    ConfirmPurchase(PurchaseQuestion(ItemName()), {this, &UI_RealSeasonalTroop_ItemBar::BuyTroop});
}

void UI_RealSeasonalTroop_ItemBar::BuyTroop() {
    // The balance may have changed while the question was open, so it is tested again. The
    // currency is taken last, so a troop that could not be given costs nothing.
    if (CheckBalance() && GiveTroop(m_ItemData.m_TechName, 1))
        Account().DecrementSeasonalCurrency(m_ItemData.m_Cost);
}

void UI_RealSeasonalTroop_ItemBar::ConfirmPremiumTroopPurchase() {
    SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
    ConfirmPurchase(m_Icon->GetPicture(), PurchaseQuestion(Localised(m_ShopProductData.m_Title)),
                    {this, &UI_RealSeasonalTroop_ItemBar::PurchasePremiumItem});
}

void UI_RealSeasonalTroop_ItemBar::PurchasePremiumItem() {
    // The number of troops comes from the product, whereas BuyTroop gives one.
    GiveTroop(m_ShopProductData.m_TechnicalName, m_ShopProductData.m_Amount);
}

} // namespace plink
