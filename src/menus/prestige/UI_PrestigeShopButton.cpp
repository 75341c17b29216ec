#include "menus/prestige/UI_PrestigeShopButton.h"

#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "menus/shared/Purchases.h"
#include "menus/shared/ShopParts.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"
#include "world/skins/IslandHeadManager.h"
#include "world/skins/IslandSkinManager.h"

namespace plink {

using namespace kit;
using namespace menus;

struct UI_PrestigeShopButton::Kind {
    int UserData::*selected;
    std::vector<int> UserData::*unlocks;
    const char* questionId;
    void (*putOn)(int skin);
    void (*reportPurchase)(int skin, int sparks);
};

namespace {

// Everybody owns it.
constexpr int kBasicSkin = 0;

} // namespace

void UI_PrestigeShopButton::Build(SceneObject& root) {
    auto& offer = root.Add<UI_PrestigeShopButton>();
    const OfferCard card = AddOfferCard(Spot::On(root), 36.0f, 56.0f, kSparkIcon);
    offer.m_ButtonTitleTxt = card.title;
    offer.m_IconImage = card.icon;
    // The words that stand in for a price may need two lines.
    Text& cost = *card.buy.m_CostText->m_DefaultText;
    cost.SetStyle(kOverIsland.Sized(36.0f));
    cost.ParentWidget()->SetHeight(76);
    offer.m_PurchaseBtn = card.buy;
    offer.m_CostTxt = card.buy.m_CostText;
    offer.m_CurrencyIcon = card.buy.m_CurrencyIcon;
}

void UI_PrestigeShopButton::OnCreate() {
    GlobalEvents::OnIslandSkinSet.Add(this, &UI_PrestigeShopButton::EvaluateButtonText);
    GlobalEvents::OnPrestigeCurrencyChanged.Add(this, &UI_PrestigeShopButton::EvaluateButtonText);
}

void UI_PrestigeShopButton::OnDestroy() {
    GlobalEvents::OnIslandSkinSet.RemoveAll(this);
    GlobalEvents::OnPrestigeCurrencyChanged.RemoveAll(this);
}

void UI_PrestigeShopButton::Init(const IslandSkinData& skin) {
    static constexpr Kind kIslandSkins{
        &UserData::m_SelectedIslandSkin, &UserData::m_IslandSkinUnlocks, "POPUP_ISLANDSKINPURCHASE_DESC",
        [](int value) { IslandSkinManager::Instance()->ChangeIslandSkin(IslandSkinEnum(value)); },
        Halyard_AnalyticsInterface::IslandSkinBought};
    Offer(kIslandSkins, int(skin.m_IslandSkinEnum), skin.m_UnlockCost, skin.m_LocalizationDataString,
          skin.m_IslandSkinImage);
}

void UI_PrestigeShopButton::Init(const IslandHeadSkinData& skin) {
    static constexpr Kind kHeadSkins{
        &UserData::m_SelectedIslandHeadSkin, &UserData::m_IslandHeadSkinUnlocks, "POPUP_ISLANDHEADSKINPURCHASE_DESC",
        [](int value) { IslandHeadManager::Instance()->ChangeIslandHeadSkin(IslandHeadSkinEnum(value)); },
        Halyard_AnalyticsInterface::IslandHeadBought};
    Offer(kHeadSkins, int(skin.m_IslandHeadSkinEnum), skin.m_UnlockCost, skin.m_LocalizationDataString,
          skin.m_IslandSkinImage);
}

void UI_PrestigeShopButton::Offer(const Kind& kind, int skin, int unlockCost, const std::string& textStem,
                                  const Picture& picture) {
    m_Kind = &kind;
    m_Skin = skin;
    m_UnlockCost = unlockCost;
    m_Name = Localised(textStem + "_NAME");
    Owner().SetName(textStem);
    m_ButtonTitleTxt->SetText(m_Name);
    m_IconImage->SetPicture(picture);
    EvaluateButtonText();
}

void UI_PrestigeShopButton::EvaluateButtonText() {
    const UserData& player = Account().m_UserData;
    const std::vector<int>& unlocks = player.*m_Kind->unlocks;
    const auto isUnlocked = [&](int skin) {
        return skin == kBasicSkin || (skin < std::ssize(unlocks) && unlocks[skin] == 1);
    };
    const bool current = player.*m_Kind->selected == m_Skin;
    const bool forSale = !current && !isUnlocked(m_Skin);

    UI_Button& button = *m_PurchaseBtn->m_Button;
    button.OnRemoveAll();
    button.ChangeBackingSprite(PictureOf(current ? ButtonColor::Green : ButtonColor::Gold));
    m_CurrencyIcon->Owner().SetActive(forSale);
    m_PurchaseBtn->SetOpen(true);
    if (current) {
        m_CostTxt->SetText(Localised("MENU_PRESTIGESHOP_ISLANDSKINS_CURRSKIN"));
    } else if (forSale) {
        m_Cost = m_UnlockCost;
        for (int skin = kBasicSkin + 1; skin < std::ssize(unlocks); ++skin)
            m_Cost *= isUnlocked(skin) ? 2 : 1;
        m_CostTxt->SetText(m_Cost);
        button.OnClick({this, &UI_PrestigeShopButton::PurchaseConfirmation});
        // A press that cannot pay still says why, but the button looks it beforehand.
        m_PurchaseBtn->SetOpen(Account().GetAvailablePrestigeCurrency() >= m_Cost);
    } else {
        m_CostTxt->SetText(Localised("MENU_PRESTIGESHOP_ISLANDSKINS_SETSKIN"));
        button.OnClick({this, &UI_PrestigeShopButton::SetSkin});
    }
}

bool UI_PrestigeShopButton::CheckSparks() const {
    if (Account().GetAvailablePrestigeCurrency() >= m_Cost)
        return true;
    PlayerUIManager::Instance()->CreatePopupOneButton(Localised("POPUP_INSUFFICIENTSPARKS_TITLE"),
                                                      Localised("POPUP_INSUFFICIENTSPARKS_DESC"),
                                                      Localised("POPUP_CONFIRMPURCHASE_BUTTON_YES"), nullptr, false);
    return false;
}

void UI_PrestigeShopButton::PurchaseConfirmation() {
    if (CheckSparks())
        ConfirmPurchase(m_IconImage->GetPicture(), Localised(m_Kind->questionId, m_Name),
                        {this, &UI_PrestigeShopButton::Purchase});
}

void UI_PrestigeShopButton::Purchase() {
    if (!CheckSparks())
        return;
    Account().DecrementPrestigeCurrency(m_Cost);
    SetSkin();
    m_Kind->reportPurchase(m_Skin, m_Cost);
}

void UI_PrestigeShopButton::SetSkin() {
    m_Kind->putOn(m_Skin);
}

} // namespace plink
