/*
 * Runs one boost's row: its texts, its countdown, the purchase of its next level and the news of
 * its unlock. Build makes the parts, and Initialise must follow at once, because the other methods
 * use the boost's controller without a check. Texts and button colours are refreshed on events,
 * while the icon's colour and the countdown are read from the boost's container each frame. A
 * purchase goes from UpgradeBoostConfirmation through a question to HandleUpgradeClick, which
 * changes the account and announces it.
 */
#include "menus/hq/UI_HQ_BoostItemBar.h"

#include "economy/boosts/BoostDataContainer.h"
#include "economy/income/RudarGenerationManager.h"
#include "foundation/GlobalEvents.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/time/TimeUtility.h"
#include "foundation/utilities/EnumNames.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"
#include "presentation/sound/SoundInterface.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

namespace plink {

using namespace menus;

namespace {

// Types other than the two named fall to the last button. The handle may be empty, so users of the
// result test it first.
Handle<BoostDataContainer> ContainerOf(BoostType type) {
    const RudarGenerationManager& income = *RudarGenerationManager::Instance();
    switch (type) {
    case BoostType::BOOST_AUTOTAP:
        return income.m_AutoTapButton;
    case BoostType::BOOST_INSTANTKOINS:
        return income.m_InstaRudarButton;
    default:
        return income.m_ActiveVaziRateButton;
    }
}

} // namespace

void UI_HQ_BoostItemBar::Build(SceneObject& root) {
    using namespace kit;
    auto& bar = root.Add<UI_HQ_BoostItemBar>();
    const MenuRow row = AddMenuRow(Spot::On(root, At::Top(kRowHeight)), kGemIcon);
    bar.m_LevelText = row.level;
    bar.m_NameText = row.name;
    bar.m_DescriptionText = row.detail;
    bar.m_BoostIcon = row.icon;
    MakePressable<UI_Button>(row.well).OnClick({&bar, &UI_HQ_BoostItemBar::OnBoostIconClicked});

    Image& timer = AddCard({row.well, "Timer", At::Middle(48).Inset(kSmallGap, 0)}, Surface::Pill);
    bar.m_TimerText = AddText({timer, "Time"}, kOverIslandSmall);
    bar.m_TimerBacking = timer.Owner();
    bar.m_TimerBacking->SetActive(false);

    bar.m_UpgradeButton = row.buy;
    bar.m_BoostLevelUpConditionText = row.buy.m_CaptionText;
    bar.m_CostOnButtonText = row.buy.m_CostText;
    row.buy.m_Button->OnClick({&bar, &UI_HQ_BoostItemBar::UpgradeBoostConfirmation});
}

void UI_HQ_BoostItemBar::OnCreate() {
    // Starting from the present level keeps a boost that was unlocked earlier from being
    // celebrated again when its bar is created.
    m_PreviousHQLevel = Account().GetHQLevel();
    GlobalEvents::OnGemsChanged.Add(this, &UI_HQ_BoostItemBar::HandleDataChanged);
    GlobalEvents::OnHQLevelChanged.Add(this, &UI_HQ_BoostItemBar::HandleDataChanged);
    GlobalEvents::OnPrestigeDataSet.Add(this, &UI_HQ_BoostItemBar::HandleBoostPrestige);
}

// Undoes the three subscriptions, so that no event reaches a destroyed bar.
void UI_HQ_BoostItemBar::OnDestroy() {
    GlobalEvents::OnGemsChanged.RemoveAll(this);
    GlobalEvents::OnHQLevelChanged.RemoveAll(this);
    GlobalEvents::OnPrestigeDataSet.RemoveAll(this);
}

void UI_HQ_BoostItemBar::Initialise(BoostController& boostData) {
    m_BoostData = boostData;
    // The type comes before the steps below, since the container, name, icon, level and texts are
    // all found by it.
    m_BoostType = boostData.GetBoostType();
    m_BoostDataContainer = ContainerOf(m_BoostType);
    Owner().SetName(NameOf(m_BoostType) + "_Bar");
    // The type's numeric value is the index, so the icons must stand in the order of the BoostType
    // values.
    m_BoostIcon->SetPicture(TemplateDataManager::Instance()->m_BoostIcons.at(static_cast<std::size_t>(m_BoostType)));
    UpdateUI();
    EvaluateActivateButton();
}

int UI_HQ_BoostItemBar::GetBoostUnlockLevel() const {
    return m_BoostData->m_UnlockHQLevel;
}

int UI_HQ_BoostItemBar::Level() const {
    return Account().GetBoostLevel(m_BoostType);
}

// At or above the maximum counts as maxed, so a stored level that is too high can't be raised
// further.
bool UI_HQ_BoostItemBar::IsMaxed() const {
    return Level() >= m_BoostData->GetBoostMaxLevel();
}

// --- What it shows

std::string UI_HQ_BoostItemBar::NameText() const {
    return Localised("MENU_" + NameOf(m_BoostType) + "_NAME");
}

// The instant boost's text has no use for the minutes.
std::string UI_HQ_BoostItemBar::DescriptionAt(int level) const {
    return Localised("MENU_" + NameOf(m_BoostType) + "_DESC", m_BoostData->GetBoostEffect(level),
                     m_BoostData->m_ActiveDurationStartSeconds / 60);
}

void UI_HQ_BoostItemBar::UpdateUI() {
    m_LevelText->SetText(LevelText(Level()));
    m_NameText->SetText(NameText());
    // Until it is unlocked a boost has no level, and says what its first will do.
    m_DescriptionText->SetText(DescriptionAt(std::max(Level(), 1)));

    const std::string levelUp = Localised("MENU_UPGRADE_BUTTON_LEVELUP");
    const bool unlocked = m_BoostData->IsUnlocked();
    m_BoostLevelUpConditionText->SetText(unlocked ? levelUp : RequiresHQLevelText(GetBoostUnlockLevel()));
    // The currency icon goes only with a price. A locked or maxed boost shows words in that place.
    m_UpgradeButton->m_CurrencyIcon->Owner().SetActive(unlocked && !IsMaxed());
    if (!unlocked)
        m_CostOnButtonText->SetText(levelUp + Localised("MENU_BIGHQ_NAME"));
    else if (IsMaxed())
        m_CostOnButtonText->SetText(Localised("FILTER_BUTTON_CLEAR"));
    else
        m_CostOnButtonText->SetText(m_BoostData->GetBoostGemCost(Level()));
}

void UI_HQ_BoostItemBar::EvaluateActivateButton() {
    // Open means that a next level exists and may be bought, even if the Gems are short; the
    // purchase deals with that.
    m_UpgradeButton->SetOpen(m_BoostData->IsUnlocked() && !IsMaxed());
}

void UI_HQ_BoostItemBar::OnFrame() {
    // Before the boost's state is known the icon and timer stay as they are, and Build left the
    // timer hidden.
    if (!m_BoostDataContainer || m_BoostDataContainer->m_State == BoostState::INIT)
        return;
    const BoostState state = m_BoostDataContainer->m_State;
    const bool counting = state == BoostState::ACTIVE || state == BoostState::COOLDOWN;
    m_BoostIcon->SetColor(state == BoostState::READY ? Settings().m_OriginalButtonColor
                                                     : Settings().m_DarkenedButtonColor);
    m_TimerBacking->SetActive(counting);
    if (counting) {
        // The cast drops fractions, so 59.9 seconds left show as 59.
        const int secondsLeft = static_cast<int>(m_BoostDataContainer->m_StateDurationRemaining);
        m_TimerText->SetText(TimeUtility::TimeToMinSecFormat(secondsLeft));
    }
}

// --- Its buttons

void UI_HQ_BoostItemBar::OnBoostIconClicked() {
    if (m_BoostDataContainer)
        m_BoostDataContainer->ActivateBoost();
}

void UI_HQ_BoostItemBar::UpgradeBoostConfirmation() {
    // Both refusals come before the price is read, so no cost is asked for past the last level.
    if (IsMaxed())
        return Refuse(Localised("POPUP_ERRORMSG_BOOSTMAXED"));
    if (!m_BoostData->IsUnlocked())
        return Refuse(RequiresHQLevelText(GetBoostUnlockLevel()));

    SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
    // The cost is looked up by the present level and the description by the next: going from 3 to
    // 4 takes the price at 3 and shows the effect at 4.
    const int price = m_BoostData->GetBoostGemCost(Level());
    const std::string message = Localised("POPUP_CONFIRMUPGRADE_DESC", price) + "\n \n" + DescriptionAt(Level() + 1);
    // The comparison tells the prompt whether the Gems fall short. HandleUpgradeClick makes its
    // own test, so this one doesn't decide the purchase.
    ConfirmPurchase(m_BoostIcon->GetPicture(), message, {this, &UI_HQ_BoostItemBar::HandleUpgradeClick},
                    Account().GetGems() < price, "POPUP_CONFIRMUPGRADE_TITLE");
}

void UI_HQ_BoostItemBar::HandleUpgradeClick() {
    // Price and Gems are read afresh, as either may have changed while the question was open. The
    // price must be taken before the level rises, or the cost of the following level would be
    // charged.
    const int price = m_BoostData->GetBoostGemCost(Level());
    if (Account().GetGems() < price)
        return InsufficientGemsPopup();

    SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
    Account().SetGems(Account().GetGems() - price);
    Account().SetBoostLevel(m_BoostType, Level() + 1);
    Halyard_AnalyticsInterface::PurchaseItem(NameOf(m_BoostType), "boost");
    // Sent once both Gems and level are stored, so listeners, this bar among them, read the
    // finished purchase.
    GlobalEvents::SendBoostsChanged();
    GlobalEvents::SendGemsChanged();
}

void UI_HQ_BoostItemBar::InsufficientGemsPopup() {
    GlobalEvents::SendNotEnoughtGems();
}

// --- The unlock

void UI_HQ_BoostItemBar::HandleDataChanged() {
    UpdateUI();
    EvaluateActivateButton();
    if (m_PreviousHQLevel >= GetBoostUnlockLevel())
        return;
    // Stored before the announcement, so that events raised during it don't start a second one.
    m_PreviousHQLevel = Account().GetHQLevel();
    if (m_BoostData->IsUnlocked())
        AnnounceUnlock();
}

void UI_HQ_BoostItemBar::AnnounceUnlock() {
    CloseBottomMenu();
    // The effect is attached to the boost's button on the HUD, which may not exist; the message
    // and the sound come regardless.
    if (m_BoostDataContainer && m_BoostDataContainer->m_ActivateButton)
        Instantiate(TemplateDataManager::Instance()->m_FXBoostUnlocked,
                    &m_BoostDataContainer->m_ActivateButton->Owner());
    GlobalEvents::SendBoostsChanged();
    ShowMessage(Localised("POPUP_ERRORMSG_BOOSTUNLOCKED", NameText()), true);
    SoundInterface::Forward(&SoundMusicManager::PlayUISpawnFacility);
}

void UI_HQ_BoostItemBar::HandleBoostPrestige() {
    // Takes the level as it stands after the prestige. If that is below the unlock level, reaching
    // it again is celebrated again.
    m_PreviousHQLevel = Account().GetHQLevel();
}

} // namespace plink
