/*
 * Sells one troop or building for Gems from an offer card. On fills the card and connects its two
 * presses: the buy button leads through a confirmation to PurchaseItem, the picture's well to the
 * item's details. While enabled, the offer follows the Gem balance and opens or closes its buy
 * button accordingly.
 */
#include "menus/gem_shop/UI_SeasonalShopButton.h"

#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/popups/UI_Popup_ItemInfo.h"
#include "menus/shared/ShopParts.h"
#include "menus/shared/ShopPurchases.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

using namespace menus;

UI_SeasonalShopButton& UI_SeasonalShopButton::On(const OfferCard& card, const SeasonalShopProductData& product,
                                                 const Picture& icon) {
    auto& offer = card.card.Owner().Add<UI_SeasonalShopButton>();
    offer.m_ProductData = product;
    offer.m_IconImage = card.icon;
    offer.m_PurchaseButton = card.buy;
    card.icon.SetPicture(icon);
    card.title.SetText(product.m_Title);
    card.buy.m_CostText->SetText(product.m_Price);
    card.buy.m_Button->OnClick({&offer, &UI_SeasonalShopButton::ShowPurchaseConfirmationPrompt});
    kit::MakePressable<UI_Button>(card.well).OnClick({&offer, &UI_SeasonalShopButton::ShowBuildingInfo});
    return offer;
}

void UI_SeasonalShopButton::OnEnable() {
    GlobalEvents::OnGemsChanged.Add(this, &UI_SeasonalShopButton::HandleGemsChanged);
    // The balance may have changed while the card was off and not listening, as happens when its
    // row is scrolled away.
    HandleGemsChanged();
}

void UI_SeasonalShopButton::OnDisable() {
    GlobalEvents::OnGemsChanged.RemoveAll(this);
}

bool UI_SeasonalShopButton::CanAfford() const {
    return Account().GetGems() >= m_ProductData.m_Price;
}

void UI_SeasonalShopButton::HandleGemsChanged() {
    // A balance equal to the price is enough.
    m_PurchaseButton->SetOpen(CanAfford());
}

void UI_SeasonalShopButton::ShowPurchaseConfirmationPrompt() {
    ConfirmPurchase(m_IconImage->GetPicture(), PurchaseQuestion(m_ProductData.m_Title),
                    {this, &UI_SeasonalShopButton::PurchaseItem}, !CanAfford());
}

void UI_SeasonalShopButton::PurchaseItem() {
    // Checked again here, because the balance may have changed since the question was asked.
    if (!CanAfford()) {
        const std::string ok = Localised("MENU_REWARDS_OK");
        PlayerUIManager::Instance()->CreatePopup(Localised("POPUP_SHOP_NOGEMS_TITLE"),
                                                 Localised("POPUP_SHOP_NOGEMS_DESC"), ok, ok, nullptr, nullptr);
    } else if (Grant()) {
        // Paid only after Grant has succeeded, so a troop that cannot be given costs nothing.
        Account().DecrementGems(m_ProductData.m_Price);
    }
}

bool UI_SeasonalShopButton::Grant() {
    // The building branch has no way to fail: it shows its message, stores the building and
    // reports success.
    if (m_ProductData.m_ProductType == RewardTypeEnum::BUILDINGS) {
        ShowMessage(Localised("FEEDBACK_MULT_PKGCHANGE", Settings().m_GemPKGMult), false);
        StoreBuilding(m_ProductData.m_ProductID, m_ProductData.m_Race, m_IconImage->GetPicture());
        return true;
    }
    if (!TroopDataManager::Instance()->GetRewardTroop(m_ProductData.m_ProductID, 1, false, true))
        return false;
    // The menu comes back on this tab when the camera has shown the troop.
    UI_BottomSlidingPanel::Instance()->UpdateUseLastSelectedIndex(true);
    return true;
}

void UI_SeasonalShopButton::ShowBuildingInfo() {
    // The details are filled in only if a popup was obtained.
    if (UI_Popup_ItemInfo* info = OpenItemInfo())
        info->Initialise(m_ProductData);
}

} // namespace plink
