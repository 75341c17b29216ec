/*
 * Shows one troop of the catalogue and carries out its purchase for Rudar. A press leads to
 * BuyTroopConfirmation, which checks the offer and asks, and a yes leads to BuyTroop, which checks
 * again, charges, records, saves and spawns. The price belongs to TroopDataManager and not to the
 * row, so one purchase changes it for every bar. The row held in m_UnlockData can be exchanged at
 * any time by Initialise, which is why BuyTroop works on the troop passed to it.
 */
#include "menus/troops/UI_Troops_ItemBar.h"

#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/popups/UI_Popup_ItemInfo.h"
#include "menus/inventory/OwnedItems.h"
#include "menus/shared/Purchases.h"
#include "presentation/tutorial/TutorialManager.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

using namespace menus;

namespace {

void SendPurchaseProgress(const TroopUnlockData& troop) {
    GlobalEvents::SendQuestProgressEvent();
    GlobalEvents::SendAchievementProgressEvent(troop.m_Seasonal ? "COLLECT_SEASONTROOP" : "COLLECT_NORMALTROOP", 1);
    // Other races have no achievement of their own here and count only for the seasonal or normal
    // one above.
    if (troop.m_Race == TroopRace::TIKO || troop.m_Race == TroopRace::VARN || troop.m_Race == TroopRace::KOGG)
        GlobalEvents::SendAchievementProgressEvent("COLLECT_" + NameOf(troop.m_Race) + "TROOP", 1);
}

} // namespace

void UI_Troops_ItemBar::Build(SceneObject& root) {
    auto& bar = root.Add<UI_Troops_ItemBar>();
    bar.BuildRow({&bar, &UI_Troops_ItemBar::BuyTroopConfirmation}, {&bar, &UI_Troops_ItemBar::ShowTroopInfo});
}

UI_Troops_ItemBar::UI_Troops_ItemBar() : ItemBar(OwnedItems::Troops(), "MENU_TROOP_BUTTON_BUY") {}

void UI_Troops_ItemBar::Initialise(const TroopUnlockData& unlockData) {
    // The row is stored before it is shown, because FindLock reads its conditions from
    // m_UnlockData and would otherwise judge the previous troop.
    m_UnlockData = unlockData;
    ShowItem(unlockData.m_TechnicalName);
}

const PlinkNumber& UI_Troops_ItemBar::Price() const {
    return TroopDataManager::Instance()->GetNextTroopCost();
}

// An empty result means that the troop can be bought. Otherwise the same sentence serves as the
// requirement on the bar and as the refusal after a press.
std::optional<ItemBar::Lock> UI_Troops_ItemBar::FindLock() const {
    if (IsUnlocked())
        return std::nullopt;
    const std::string need = Localised("UNLOCK_CONDITION_BARRACKREQ",
                                       Localised(m_UnlockData.m_UnlockBarrackRequiredTechnicalName + "_NAME"));
    return Lock{.requirement = need, .buttonText = Localised("MENU_BUILD_BUTTON_BUY"), .refusal = need};
}

void UI_Troops_ItemBar::BuyTroopConfirmation() {
    if (!CheckOffer())
        return;
    // A copy of the row, since this bar may have been given another by the time that the player answers.
    ConfirmPurchase(PurchaseQuestion(Localised(TechnicalName() + "_NAME")),
                    {this, [this, troop = m_UnlockData] { BuyTroop(troop); }});
    // The question has been requested by now, so the tutorial has an answer to point at.
    if (IsTutorialAt(TutorialQuestEnum::PHASE1_QUEST5START))
        TutorialManager::Instance()->PointAtAnswer();
}

void UI_Troops_ItemBar::BuyTroop(const TroopUnlockData& troop) {
    const std::string& techName = troop.m_TechnicalName;
    const ObjectTemplate model = TemplateDataManager::Instance()->GetTroopTemplate(techName);
    // Tested before anything is charged or recorded, so a troop without a model costs the player
    // nothing.
    if (!model) {
        Logging::LogWarning("[UI_Troops_ItemBar] There is no template for the troop " + techName);
        return;
    }
    // The balance and the price may both have changed while the question was open.
    if (RefuseIfTooDear())
        return;

    UserAccountManager& account = Account();
    TroopDataManager& troops = *TroopDataManager::Instance();
    // The index is the number of records before this one is added: with 7 troops recorded, the new
    // one gets 7. The record must therefore be made before AddPlacedTroop.
    const auto record = std::make_shared<TroopCreatedData>(
        TroopCreatedData{.m_Placed = true,
                         .m_TechName = techName,
                         .m_Index = int(account.m_UserData.m_AllTroopData.m_AllCreatedTroopData.size())});
    Halyard_AnalyticsInterface::PurchaseItem(techName, "troop");
    // Price() reads the current cost, so the charge has to come before IncrementUpgradeCost, or
    // the player would pay the price of the next troop.
    account.SetRudar(account.GetRudar() - Price());
    account.AddOwnedTroop(techName);
    account.AddPlacedTroop(record);
    account.SetTotalTroopPlaced(account.GetTotalTroopPlaced() + 1);
    account.SetTotalTroopBought(account.GetTotalTroopBought() + 1);
    troops.IncrementUpgradeCost();
    // Only now, so that the bars show the new count and price.
    GlobalEvents::SendRudarChanged();

    ShowMessage(Localised("FEEDBACK_MULT_AKGCHANGE", Settings().m_AKGMult), false);
    SendPurchaseProgress(troop);
    // Saving waits until the balance, the records, the totals and the cost have all been updated,
    // so the save does not catch a half-finished purchase.
    economy::SaveNow(SaveFileType::TROOPS);
    // The spawned troop is given the same shared record that the account received, not a second
    // one.
    troops.SpawnTroop(model, record);
    GlobalEvents::SendBuyTroop();

    // The menu comes back on this tab when the camera has shown the troop.
    UI_BottomSlidingPanel& menu = *UI_BottomSlidingPanel::Instance();
    menu.UpdateUseLastSelectedIndex(true);
    menu.ForceSelectedIndex(UI_BottomSlidingPanel::kTroopsTab);
}

void UI_Troops_ItemBar::ShowTroopInfo() {
    // The popup may fail to open, in which case there is nothing to fill.
    if (UI_Popup_ItemInfo* info = OpenItemInfo())
        info->Initialise(m_UnlockData);
}

} // namespace plink
