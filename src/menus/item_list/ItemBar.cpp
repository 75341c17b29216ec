/*
 * Fills one row of an item list and decides whether its item can be bought. BuildRow comes first,
 * because ShowItem and UpdateUI write through the handles that it stores. A lock takes precedence
 * over the price, both in what the row shows and in the reason given for a refusal. CheckOffer
 * gives the verdict and takes no payment itself.
 */
#include "menus/item_list/ItemBar.h"

#include "menus/inventory/OwnedItems.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

using namespace menus;

namespace {

constexpr std::string_view kLockIcon = "UI/UIAssets/HUD/Lock";
// Small enough for two lines below the name and the counts.
constexpr TextStyle kRequirement = kit::kCaption.Sized(kit::kSmallestText).Colored(kit::kBadInk).Left();

} // namespace

void ItemBar::BuildRow(Callback<> buy, Callback<> showInfo) {
    const MenuRow row = AddMenuRow(kit::Spot::On(Owner(), At::Top(kRowHeight)), kit::kRudarIcon);
    kit::MakePressable<UI_Button>(row.card).OnClick(std::move(showInfo));
    row.buy.m_Button->OnClick(std::move(buy));
    m_Icon = row.icon;
    m_NameText = row.name;
    m_OwnedText = row.detail;
    // Beside the button, since it names a building and would not fit on it.
    m_RequirementText = AddText({row.texts, "Requirement", At::Top(kFit)}, kRequirement);
    m_Buy = row.buy;
}

SceneObject& ItemBar::PurchaseButton() const {
    return m_Buy->Owner();
}

void ItemBar::ShowItem(const std::string& techName) {
    m_TechnicalName = techName;
    Owner().SetName(techName);
    m_NameText->SetText(Localised(techName + "_NAME"));
    m_Icon->SetPicture(m_Items.Icon(techName));
    UpdateUI();
}

void ItemBar::UpdateUI() {
    // Until the player's data is ready, the counts, the lock and the price stay as they were.
    if (!IsPlayerReady())
        return;
    const OwnedItems::Counts counts = m_Items.CountsOf(m_TechnicalName);
    std::string owned = Strings::Format("{0} {1}", Localised("ITEM_STATUS_OWNED"), counts.total);
    if (counts.total != 0)
        owned += Strings::Format(" {0} {1}", Localised("ITEM_STATUS_PLACED"), counts.active);
    m_OwnedText->SetText(owned);

    const std::optional<Lock> lock = FindLock();
    m_RequirementText->SetActive(lock.has_value());
    if (lock)
        m_RequirementText->SetText(lock->requirement);
    m_Buy->m_CaptionText->SetText(lock ? lock->buttonText : Localised(m_BuyTextId));
    m_Buy->m_CurrencyIcon->SetPicture(lock ? kLockIcon : kit::kRudarIcon);
    m_Buy->m_CostText->SetActive(!lock);
    m_Buy->m_CostText->SetText(Price().GetBigNumberFormat());
    // A price equal to the balance is affordable: with 100 Rudar, an item for 100 is open and one
    // for 101 is not.
    m_Buy->SetOpen(!lock && Price() <= Account().GetRudar());
}

bool ItemBar::IsWorthPointingAt() const {
    // Stricter than the purchase itself: something must be left over, so an item for 100 is not
    // pointed at while the player has exactly 100.
    return IsUnlocked() && Account().GetRudar() > Price();
}

// Returns true when the purchase was refused, after telling the player, so a caller has only to
// stop.
bool ItemBar::RefuseIfTooDear() const {
    const bool tooDear = Price() > Account().GetRudar();
    if (tooDear)
        RefuseForRudar();
    return tooDear;
}

bool ItemBar::CheckOffer() const {
    if (const std::optional<Lock> lock = FindLock()) {
        Refuse(lock->refusal);
        return false;
    }
    if (RefuseIfTooDear())
        return false;
    SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
    return true;
}

} // namespace plink
