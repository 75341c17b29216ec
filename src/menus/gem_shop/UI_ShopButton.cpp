/*
 * Offers one package of the product catalogue on a card. On fills in the texts and strips and
 * connects the buy button and the picture's well. A confirmed purchase goes to PurchaseItem, which
 * grants the reward and then either celebrates Gems or prepares the menu's return. The starter
 * package can be had once; a stored preference remembers that, and the shop also asks IsAvailable
 * before it makes a card.
 */
#include "menus/gem_shop/UI_ShopButton.h"

#include "foundation/templates/TemplateDataManager.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/popups/UI_Popup_ItemInfo.h"
#include "menus/shared/ShopParts.h"
#include "menus/shared/ShopPurchases.h"

namespace plink {

using namespace kit;
using namespace menus;

namespace {

constexpr std::string_view kStarterPackage = "starterGemPackage1";

// A coloured strip across the picture.
Image& AddStrip(const Spot& spot, Color color, const std::string& text) {
    Image& backing = AddCard(spot, Surface::Plain);
    backing.SetColor(color);
    AddLabel({backing, "Label"}, kCaption.Sized(kSmallestText).Colored(kWhite).OneLine(), text);
    return backing;
}

} // namespace

UI_ShopButton& UI_ShopButton::On(const OfferCard& card, const ShopProductData& product, const Picture& icon) {
    auto& offer = card.card.Owner().Add<UI_ShopButton>();
    offer.m_ProductData = product;
    offer.m_IconImage = card.icon;
    card.icon.SetPicture(icon);
    card.title.SetText(Localised(product.m_Title));

    // Looks at the description's text id, before it is translated, so the choice is the same in
    // every language.
    if (Strings::Contains(product.m_Description, "GEMS") || Strings::Contains(product.m_Description, "STARTER")) {
        // The larger inset at the bottom lifts the picture to make room for the strip.
        card.icon.Place(At::Fill().Inset(4, 4, 4, kWideGap));
        // The full description stands in when there is no short one.
        AddStrip({card.well, "Amount", At::Bottom(36).Inset(-14, -4)}, kWood,
                 Localised(product.m_ShortDescription.empty() ? product.m_Description : product.m_ShortDescription));
    }
    if (product.m_IsOnSale) {
        Image& sale =
            AddStrip({card.well, "Sale", At::TopLeft(120, 32).Moved(-kGap, -4)}, kRed, Localised(product.m_SaleText));
        // Tilts the strip by 6 degrees.
        sale.Owner().SetLocalEuler({0.0f, 0.0f, 6.0f});
    }

    // The button shows a word instead of a price in Gems, so the card's Gem icon is switched off.
    card.buy.m_CurrencyIcon->Owner().SetActive(false);
    card.buy.m_CostText->SetText(Localised("BUILDING_BUY_PREFIX"));
    card.buy.m_Button->OnClick({&offer, &UI_ShopButton::ShowPurchaseConfirmationPrompt});
    MakePressable<UI_Button>(card.well).OnClick({&offer, &UI_ShopButton::ShowProductInfo});
    return offer;
}

// Any product but the starter package passes at once; that one passes while its stored count is 0
// or less.
bool UI_ShopButton::IsAvailable(const ShopProductData& product) {
    return product.m_ProductID != kStarterPackage || Preferences().GetStarterPackPurchased() <= 0;
}

void UI_ShopButton::ShowPurchaseConfirmationPrompt() {
    ConfirmPurchase(m_IconImage->GetPicture(), PurchaseQuestion(Localised(m_ProductData.m_Title)),
                    {this, &UI_ShopButton::PurchaseItem});
}

void UI_ShopButton::PurchaseItem() {
    const ShopProductData& product = m_ProductData;
    // The reward is granted within this test, and only if the product is still available. If
    // either part fails, nothing below happens.
    if (!IsAvailable(product) || !Account().GetReward(product.m_RewardType, product.m_Amount, product.m_TechnicalName))
        return;
    if (ProductID() == kStarterPackage) {
        // Recorded after the reward was given, so a refused one can be tried again, and before the
        // reload, so that IsAvailable already answers no.
        Preferences().SetStarterPackPurchased(1);
        PlayerUIManager::Instance()->ReloadGemPackagesShop(false);
    }
    if (product.m_RewardType == RewardTypeEnum::GEMS) {
        CelebratePackage(TemplateDataManager::Instance()->m_FXGemBought, product.m_Amount, Localised("GEMS_NAME"));
    } else {
        // The menu comes back on this tab when the camera has shown the troop.
        UI_BottomSlidingPanel::Instance()->UpdateUseLastSelectedIndex(true);
    }
}

void UI_ShopButton::ShowProductInfo() {
    if (UI_Popup_ItemInfo* info = OpenItemInfo())
        info->Initialise(m_ProductData);
}

} // namespace plink
