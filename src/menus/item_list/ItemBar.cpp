#include "menus/item_list/ItemBar.h"

#include "hud/HudViews.h"
#include "hud/Neighbours.h"
#include "hud/panels/UI_Panel.h"
#include "hud/popups/UI_Popup_ItemInfo.h"
#include "menus/inventory/OwnedItems.h"

namespace plink {

using namespace hud;

void ItemBar::Build() {
    using namespace kit;
    Image& row = AddListRow(Spot::On(Owner(), At::Top(176)));
    MakePressable<UI_Button>(row).OnClick({this, &ItemBar::ShowInfo});
    m_Icon = AddIcon({row, "Icon", At::Left(140)});
    Widget& words = AddColumn({row, "Words"}, 0);
    m_NameText = AddLabel({words, "Name"}, kHeading.Left());
    m_OwnedText = AddLabel({words, "Owned", At::Top(40)}, kCaption.Left());
    m_LevelUpButton = AddBlankButton<UI_Button>({row, "Buy", At::Left(380)}, ButtonColor::Gold);
    m_LevelUpButton->OnClick({this, &ItemBar::HandleBuyClicked});
    Widget& face = AddColumn({FaceOf(*m_LevelUpButton), "Lines"}, 0);
    m_ButtonStateText = AddLabel({face, "State"}, kCaption);
    const auto tag = AddPriceTag({face, "Price", At::Top(48)}, kRudarIcon);
    m_CurrencyIcon = tag.icon;
    m_CostOnButtonText = tag.amount;
}

void ItemBar::EvaluateActivateButton(bool canBuy) {
    m_LevelUpButton->backingImage->SetColor(canBuy ? kWhite : kit::kDarkened);
}

SceneObject& ItemBar::PurchaseButton() const {
    return m_LevelUpButton->Owner();
}

void ItemBar::ShowItem(const std::string& techName) {
    m_TechnicalName = techName;
    Owner().SetName(techName);
    m_NameText->SetText(Localised(techName + "_NAME"));
    m_Icon->SetPicture(m_Items.Icon(techName));
    UpdateUI();
}

void ItemBar::UpdateUI() {
    if (!IsPlayerReady())
        return;
    const OwnedItems::Counts counts = m_Items.CountsOf(m_TechnicalName);
    std::string owned = Strings::Format("{0} {1}", Localised("ITEM_STATUS_OWNED"), counts.total);
    if (counts.total != 0)
        owned += Strings::Format(" {0} {1}", Localised("ITEM_STATUS_PLACED"), counts.active);
    m_OwnedText->SetText(owned);

    const std::optional<Lock> lock = FindLock();
    m_ButtonStateText->SetText(lock ? lock->stateText : Localised(m_BuyTextId));
    m_CostOnButtonText->SetText(lock ? lock->costText : Price().GetBigNumberFormat());
    EvaluateActivateButton(!lock && Price() <= Account().GetRudar());
}

bool ItemBar::IsWorthPointingAt() const {
    return IsUnlocked() && Account().GetRudar() > Price();
}

bool ItemBar::RefuseIfTooDear() const {
    const bool tooDear = Price() > Account().GetRudar();
    if (tooDear)
        PlayerUIManager::Instance()->AddErrorMessage(Localised("POPUP_ERRORMSG_NOTENOUGHKOINS"), true);
    return tooDear;
}

void ItemBar::HandleBuyClicked() {
    if (const std::optional<Lock> lock = FindLock()) {
        PlayerUIManager::Instance()->AddErrorMessage(lock->refusal, true);
    } else if (!RefuseIfTooDear()) {
        PlayCue(&SoundMusicManager::PlayUIActivateSpecialAbility);
        StartPurchase();
    }
}

void ItemBar::ShowInfo() {
    PlayCue(&SoundMusicManager::PlayUIClick);
    if (auto* popup = UI_Panel::Open<UI_Popup_ItemInfo>(PanelEnum::UI_Popup_ItemInfo))
        FillInfo(*popup);
}

} // namespace plink
