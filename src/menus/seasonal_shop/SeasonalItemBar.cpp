/*
 * Runs one row of the seasonal shop. BuildRow makes the widgets, then Init stores the item, shows
 * it and calls CheckIfPurchasable, which keeps two flags: whether the item is unlocked, and
 * whether it can be bought at all. The shop calls CheckIfPurchasable again when the balance
 * changes. A press of the buy button goes to the derived class, which has CheckOffer to work from
 * those flags and CheckBalance to read the balance afresh.
 */
#include "menus/seasonal_shop/SeasonalItemBar.h"

#include "economy/shops/RealSeasonalShopDataManager.h"
#include "hud/PlayerUIManager.h"
#include "hud/popups/UI_Popup_ItemInfo.h"
#include "hud/unlocks/UnlockFeedbackData.h"
#include "menus/seasonal_shop/UI_RealSeasonalShop.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/ShopPurchases.h"

namespace plink {

using namespace kit;
using namespace menus;

namespace {

// The two lines that the button has room for above the price.
constexpr float kRequirementHeight = 68.0f;

} // namespace

void SeasonalItemBar::BuildRow() {
    const MenuRow row = AddMenuRow(Spot::On(Owner(), At::Top(kRowHeight)), kRudarIcon);
    row.level.SetActive(false);
    row.detail.SetActive(false);
    row.name.m_DefaultText->SetStyle(kHeading.Sized(34.0f).Left());
    row.name.m_DefaultText->SetHeight(kFit);
    const PriceTag theme = AddPriceTag({row.texts, "Theme", At::Top(48)}, {}, {}, kCaption, Align::Start);
    m_Card = row.card;
    m_Icon = row.icon;
    m_ItemNameText = row.name;
    m_PurchaseButton = row.buy;
    m_ThemeIcon = theme.icon;
    m_ItemThemeText = theme.amount;
    MakePressable<UI_Button>(row.well).OnClick({this, &SeasonalItemBar::ShowInfo});
}

void SeasonalItemBar::Init(const RealSeasonalShopItemData& item) {
    // Comes first, because the check at the end reads the m_ItemData that this stores.
    ShowItem(item);
    m_PurchaseButton->m_CostText->SetText(item.m_Cost);
    m_PurchaseButton->m_CurrencyIcon->SetPicture(Settings().GetSeasonalSprite());
    m_PurchaseButton->m_Button->OnClick({this, &SeasonalItemBar::HandleBuyPressed});
    CheckIfPurchasable();
}

void SeasonalItemBar::ShowItem(const RealSeasonalShopItemData& item) {
    m_ItemData = item;
    Owner().SetName(item.m_TechName);
    m_ItemNameText->SetText(ItemName());
    const bool isTroop = item.m_ItemType == SeasonalShopItemType::TROOP;
    m_Icon->SetPicture(FindItemIcon(isTroop ? DisplayItemType::TROOP : DisplayItemType::BUILDING, item.m_TechName));

    const Picture theme = RealSeasonalShopDataManager::GetThemeIcon(item.m_Theme);
    m_ThemeIcon->SetPicture(theme);
    // The icon's parent is the whole theme tag, so an item whose theme has no picture shows
    // neither icon nor text.
    m_ThemeIcon->Owner().Parent()->SetActive(bool(theme));
    if (theme)
        m_ItemThemeText->SetText(RealSeasonalShopDataManager::GetLocalisedThemeTextID(item.m_Theme));
}

// A locked item and one that is too dear both close the button, but only the locked one has its
// caption replaced by the requirement. At a price of 100 and a balance of 40, an unlocked item
// keeps the buy caption.
void SeasonalItemBar::CheckIfPurchasable() {
    m_UnlockRequirementMet = UI_RealSeasonalShop::CheckIfUnlocked(m_ItemData);
    SetButtonEnable(m_UnlockRequirementMet && UI_RealSeasonalShop::CheckIfAffordable(m_ItemData));
    Text& caption = *m_PurchaseButton->m_CaptionText->m_DefaultText;
    caption.SetText(m_UnlockRequirementMet ? Localised("BUILDING_BUY_PREFIX") : RequirementText());
    caption.SetHeight(m_UnlockRequirementMet ? kFit : kRequirementHeight);
}

void SeasonalItemBar::SetButtonEnable(bool isPurchaseable) {
    m_CanPurchase = isPurchaseable;
    m_PurchaseButton->SetOpen(isPurchaseable);
    if (!isPurchaseable)
        m_PurchaseButton->m_CurrencyIcon->SetColor(Settings().m_TransparentIconColor);
}

bool SeasonalItemBar::CheckOffer() const {
    if (m_CanPurchase)
        return true;
    // The requirement goes first: an item both locked and too dear names what unlocks it. The
    // packages are offered when there is no requirement to name.
    if (const std::string requirement = m_UnlockRequirementMet ? "" : RequirementText(); !requirement.empty())
        Refuse(requirement);
    else
        OfferPackages();
    return false;
}

bool SeasonalItemBar::CheckBalance() const {
    if (UI_RealSeasonalShop::CheckIfAffordable(m_ItemData))
        return true;
    OfferPackages();
    return false;
}

// A yes raises the event that turns the open shop to its packages tab, so the row needs no pointer
// to the shop.
void SeasonalItemBar::OfferPackages() const {
    const std::string currency = Localised(Settings().GetSeasonalCurrencyTextID());
    AskYesOrNo(Localised("POPUP_INSUFFICIENTSEASONAL_TITLE", currency),
               Localised("POPUP_INSUFFICIENTSEASONAL_DESC", currency),
               {PlayerUIManager::Instance(), UI_RealSeasonalShop::SendGoToSeasonalPackages});
}

std::string SeasonalItemBar::ItemName() const {
    return Localised(m_ItemData.m_TechName + "_NAME");
}

std::string SeasonalItemBar::RequirementText() const {
    return RealSeasonalShopDataManager::GetLocalisedUnlockRequirementText(
        m_ItemData.m_Requirement, m_ItemData.m_RequirementAmount, m_ItemData.m_RequiredTechnicalName,
        m_ItemData.m_UnlockTheme);
}

void SeasonalItemBar::ShowInfo() {
    // OpenItemInfo may give null, and then there is nothing to fill.
    if (UI_Popup_ItemInfo* info = OpenItemInfo())
        info->Initialise(m_ItemData);
}

} // namespace plink
