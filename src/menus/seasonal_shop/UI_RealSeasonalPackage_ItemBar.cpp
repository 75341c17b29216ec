/*
 * Sells the season's currency for Gems from a single card. Build wires the buy button to the
 * confirmation prompt and the picture's well to the info popup; Init fills the card and starts
 * listening for changes of the Gems. A confirmed prompt leads to PurchaseItem, which checks the
 * Gems again and then makes the exchange.
 */
#include "menus/seasonal_shop/UI_RealSeasonalPackage_ItemBar.h"

#include "foundation/GlobalEvents.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/popups/UI_Popup_ItemInfo.h"
#include "hud/widgets/AmountText.h"
#include "menus/shared/ShopParts.h"
#include "menus/shared/ShopPurchases.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

using namespace kit;
using namespace menus;

namespace {

std::string CurrencyName() {
    return Localised(Settings().GetSeasonalCurrencyTextID());
}

} // namespace

void UI_RealSeasonalPackage_ItemBar::Build(SceneObject& root) {
    using Self = UI_RealSeasonalPackage_ItemBar;
    auto& package = root.Add<Self>();
    const OfferCard card = AddOfferCard(Spot::On(root), 36.0f, 96.0f, kGemIcon);
    card.icon.Place(At::Fill().Inset(kSmallGap, kSmallGap, kSmallGap, 72));
    const PriceTag amount = AddPriceTag({card.well, "Amount", At::Bottom(64).Inset(kSmallGap)}, {}, {}, kHeading);
    package.m_PackageTitleText = card.title;
    package.m_PackageIcon = card.icon;
    package.m_SeasonalCurrencyIcon = amount.icon;
    package.m_PackageAmountText = amount.amount;
    package.m_PurchaseButton = card.buy;
    card.buy.m_Button->OnClick({&package, &Self::ShowPurchaseConfirmationPrompt});
    MakePressable<UI_Button>(card.well).OnClick({&package, &Self::ShowPackageInfo});
}

void UI_RealSeasonalPackage_ItemBar::Init(const RealSeasonalShopItemData& item) {
    // Stored first, since PackageName and CanAfford read it.
    m_ItemData = item;
    Owner().SetName(item.m_TechName);
    m_PackageTitleText->SetText(PackageName());
    m_PackageAmountText->SetText(AmountText(item.m_Quantity));
    m_PurchaseButton->m_CostText->SetText(item.m_Cost);
    m_PackageIcon->SetPicture("UI/UIAssets/Shop/Season/" + item.m_TechName);
    m_SeasonalCurrencyIcon->SetPicture(Settings().GetSeasonalSprite());
    GlobalEvents::OnGemsChanged.Add(this, &UI_RealSeasonalPackage_ItemBar::HandleGemsChanged);
    // The event reports only later changes, so the button's first state is set by a direct call.
    HandleGemsChanged();
}

void UI_RealSeasonalPackage_ItemBar::OnDestroy() {
    // Undoes the subscription made in Init, so that the event does not call a card that is gone.
    GlobalEvents::OnGemsChanged.RemoveAll(this);
}

bool UI_RealSeasonalPackage_ItemBar::CanAfford() const {
    return Account().GetGems() >= m_ItemData.m_Cost;
}

void UI_RealSeasonalPackage_ItemBar::HandleGemsChanged() {
    m_PurchaseButton->SetOpen(CanAfford());
}

std::string UI_RealSeasonalPackage_ItemBar::PackageName() const {
    return Localised(m_ItemData.m_TechName + "_NAME");
}

void UI_RealSeasonalPackage_ItemBar::ShowPurchaseConfirmationPrompt() {
    SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
    // The prompt opens even when the Gems are short, and its last argument passes that on.
    ConfirmPurchase(m_PackageIcon->GetPicture(), PurchaseQuestion(PackageName()),
                    {this, &UI_RealSeasonalPackage_ItemBar::PurchaseItem}, !CanAfford());
}

void UI_RealSeasonalPackage_ItemBar::PurchaseItem() {
    // The Gems may have changed while the prompt was open. Unlike SeasonalItemBar::CheckBalance, a
    // shortfall ends here without offering anything.
    if (!CanAfford())
        return;
    CelebratePackage(TemplateDataManager::Instance()->m_FXCandyCaneBought, m_ItemData.m_Quantity, CurrencyName());
    // The two changes belong together: a cost of 50 and a quantity of 200 take 50 Gems and add 200
    // of the currency.
    Account().DecrementGems(m_ItemData.m_Cost);
    Account().IncrementSeasonalCurrency(m_ItemData.m_Quantity);
}

void UI_RealSeasonalPackage_ItemBar::ShowPackageInfo() {
    if (UI_Popup_ItemInfo* info = OpenItemInfo())
        info->Initialise(m_PackageIcon->GetPicture(), PackageName(),
                         Strings::Format("{0} {1}", m_ItemData.m_Quantity, CurrencyName()), true);
}

} // namespace plink
