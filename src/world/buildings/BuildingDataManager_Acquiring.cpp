/*
 * Adds buildings to the player's record, either bought or as a reward, and tells the player what
 * that brings. A purchase charges the price, stores the record, saves, and only then raises the
 * events and announces what the building unlocks. A reward skips the charge and goes to the
 * inventory. Separately, a map from HQ level to icon holds the unlocks still to come; it is
 * rebuilt when data loads and emptied from its lowest level as the HQ rises. Both kinds of unlock
 * end in the same announcement.
 */
#include "world/buildings/BuildingDataManager.h"

#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/utilities/FunctionTimerManager.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/unlocks/UnlockFeedbackManager.h"
#include "hud/widgets/UI_Button.h"
#include "menus/filter/UI_FilterPanel.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreference.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

namespace {

// Buildings that unlock below this HQ level never enter the map, so HandleHQLevelUp does not
// announce them.
constexpr int kFirstAnnouncedHQLevel = 50;
// With this many, the offline income has reached its cap.
constexpr int kStoragesForFullCap = 24;
constexpr int kMillisecondsPerMinute = 60'000;
constexpr const char* kUnlockTimer = "UnlockFeedbackManager";

template <class... Arguments>
void ShowMessage(std::string_view textId, const Arguments&... arguments) {
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->AddErrorMessage(Global_Localisation::GetText(textId, arguments...), false);
}

void ShowBonusesOf(std::string_view techName, const UserData& player) {
    const Global_GameSettings& settings = *Global_GameSettings::Instance();
    ShowMessage("FEEDBACK_MULT_PKGCHANGE", settings.m_PKGMult);
    // A storage gets its message only below the cap: with 23 counted it shows, with 24 it does
    // not. The setting is in milliseconds, so 1,800,000 is shown as 30 minutes.
    if (BuildingDataManager::IsTower(techName))
        ShowMessage("FEEDBACK_TOWER_PIRATEBONUS");
    else if (BuildingDataManager::IsVaziStorage(techName) && player.GetNumberOfVaziStorageOwned() < kStoragesForFullCap)
        ShowMessage("FEEDBACK_KOINTAINER_BONUS",
                    settings.m_Increment_MaxOfflineVaziGeneration_ms / kMillisecondsPerMinute);
}

// The achievements of the row's people and kind.
void SendCollectionProgress(const BuildingUnlockData& row) {
    // Kinds are told by words inside the technical name, and the categories do not exclude each
    // other. A TIKO row with "TOWER" in its name advances both COLLECT_TIKOBUILDING and
    // COLLECT_TOWERBUILDING.
    const auto named = [&](std::string_view word) { return Strings::Contains(row.m_TechnicalName, word); };
    const std::pair<bool, const char*> categories[] = {
        {row.m_Race == TroopRace::KOGG, "COLLECT_KOGGBUILDING"},
        {row.m_Race == TroopRace::VARN, "COLLECT_VARNBUILDING"},
        {row.m_Race == TroopRace::TIKO, "COLLECT_TIKOBUILDING"},
        {named("COIN"), "COLLECT_KOINBUILDING"},
        {named("SILOFRUIT") || named("JAR"), "COLLECT_JUICEJARBUILDING"},
        {named("TOWER"), "COLLECT_TOWERBUILDING"},
        {named("TREE"), "COLLECT_TREEBUILDING"},
    };
    for (const auto& [applies, category] : categories)
        if (applies)
            GlobalEvents::SendAchievementProgressEvent(category, 1);
}

struct UnlockedItem {
    DisplayItemType type;
    Picture icon;
};

// Sends each icon flying to its menu's tab, and says how many there are.
void Announce(const std::vector<UnlockedItem>& items) {
    // Without the feedback manager the message is left out along with the icons.
    if (items.empty() || !UnlockFeedbackManager::HasInstance())
        return;
    UnlockFeedbackManager& feedback = *UnlockFeedbackManager::Instance();
    SceneObject& menuArrow = UI_BottomSlidingPanel::Instance()->m_SlidingButton->Owner();
    for (const auto& [type, icon] : items)
        feedback.AddToFeedbackQueue(
            icon, type == DisplayItemType::TROOP ? feedback.m_TroopsTabButton : feedback.m_BuildingTabButton,
            menuArrow);
    feedback.SetQueuedItems(int(items.size()));
    ShowMessage("FEEDBACK_UNLOCK_NEW_ITEMS", int(items.size()));
}

void ReleaseIconsIfScreenIsClear() {
    if (UnlockFeedbackManager::HasInstance())
        UnlockFeedbackManager::Instance()->CheckIfScreenCleared();
}

} // namespace

void BuildingDataManager::Purchase(const std::shared_ptr<BuildingCreatedData>& record, const BuildingUnlockData& row) {
    UserAccountManager& account = *UserAccountManager::Instance();
    if (m_UpgradeCost > account.GetRudar())
        Logging::LogError("[BuildingDataManager] [HandleBuildingPreConfirm] WTF");
    Halyard_AnalyticsInterface::PurchaseItem(record->m_TechName, "building");
    // A price above the balance does not stop the purchase; the balance is then reset instead of
    // going negative. Otherwise 5000 less a price of 3500 leaves 1500.
    account.SetRudar(m_UpgradeCost > account.GetRudar() ? PlinkNumber() : account.GetRudar() - m_UpgradeCost);
    account.SetTotalBuildingBought(account.GetTotalBuildingBought() + 1);
    account.AddOwnedBuilding(record->m_TechName);
    account.AddPlacedBuilding(record);
    // Must follow the charge, which uses the old price. It also keeps the price equal to what
    // StartLoadingCostData would work out from the new total: after the first purchase, 3500
    // becomes 12250, which is 1000 * 3.5 * 3.5.
    IncrementUpgradeCost();
    ShowBonusesOf(record->m_TechName, account.m_UserData);
    // Saves once the new building is in the record, and before listeners hear of the purchase.
    SaveBuildings();

    GlobalEvents::SendRudarChanged();
    GlobalEvents::SendNewBuildingPurchased();
    // Counted after AddOwnedBuilding, so one means the first of its kind. Further copies unlock
    // nothing new.
    if (row.GetOwnedCount() == 1)
        AnnounceUnlocksOf(record->m_TechName);
    GlobalEvents::SendQuestProgressEvent();
    GlobalEvents::SendAchievementProgressEvent(row.m_Seasonal ? "COLLECT_SEASONBUILDING" : "COLLECT_NORMALBUILDING", 1);
    SendCollectionProgress(row);
}

void BuildingDataManager::AnnounceUnlocksOf(const std::string& techName) const {
    const TemplateDataManager& templates = *TemplateDataManager::Instance();
    std::vector<UnlockedItem> items;
    const auto addTroop = [&](std::string_view id) {
        items.push_back({DisplayItemType::TROOP, templates.LoadTroopSprite(id)});
    };
    // Until the tutorial is finished the catalogues are not consulted: exactly one troop is
    // announced, chosen by whether the building is this barracks.
    if (!PlayerPreference::IsTutorialFinished()) {
        addTroop(techName == "BUILD_TIKO_BARRACKS_ALL_01_1STAR" ? "TROOP_TIKO_01_1STAR" : "TROOP_TIKO_01_1STAR_RED");
    } else {
        // A troop must both have the barrack condition and name this building. The building rows
        // below are matched by the required name alone.
        for (const TroopUnlockData& troop : TroopDataManager::Instance()->m_UnlockData)
            if (troop.m_UnlockCondition == TroopUnlockCondition::BARRACKREQUIRED &&
                troop.m_UnlockBarrackRequiredTechnicalName == techName)
                addTroop(troop.m_TechnicalName);
        for (const BuildingUnlockData& row : m_UnlockData)
            if (row.m_UnlockBuildingRequiredTechnicalName == techName)
                items.push_back({DisplayItemType::BUILDING, templates.LoadBuildingSprite(row.m_TechnicalName)});
    }
    Announce(items);
}

void BuildingDataManager::GetRewardBuilding(const std::string& technicalName, int quantity, bool /*addToCount*/) {
    // Checked before anything is granted, since CreateBuilding could not make an object for a kind
    // without a template.
    if (!TemplateDataManager::Instance()->GetBuildingTemplate(technicalName)) {
        Logging::LogError("[BuildingDataManager] [GetRewardBuilding] There is no such building: " + technicalName);
        return;
    }
    UserAccountManager& account = *UserAccountManager::Instance();
    // Unlike Purchase, this neither raises the total bought nor calls IncrementUpgradeCost, so a
    // reward leaves the price of the next building alone.
    for (int granted = 0; granted < quantity; ++granted) {
        account.AddOwnedBuilding(technicalName);
        // Each copy needs a record of its own, because whoever holds the pointer shares its state;
        // with one record for all, placing or moving one copy would move the others. m_Placed
        // keeps its default of false, which puts the building in the inventory.
        account.AddPlacedBuilding(
            std::make_shared<BuildingCreatedData>(BuildingCreatedData{.m_TechName = technicalName}));
    }
    ShowMessage("FEEDBACK_MULT_PKGCHANGE", Global_GameSettings::Instance()->m_GemPKGMult);
    GlobalEvents::SendGetBuildingAsReward(technicalName);
    // The catalogue is needed only for the achievements. A kind that has a template but no row is
    // still granted, without progress.
    for (const BuildingUnlockData& row : m_UnlockData) {
        if (row.m_TechnicalName != technicalName)
            continue;
        if (row.m_Seasonal)
            GlobalEvents::SendAchievementProgressEvent("COLLECT_SEASONBUILDING", 1);
        SendCollectionProgress(row);
    }
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->UpdateInventoryNotificationIcon(true);
}

void BuildingDataManager::CheckForHQLevelLockedItems() {
    // The catalogue and the player's HQ level arrive separately, so a call that comes before both
    // are there does nothing and leaves the map as it was.
    if (!m_BuildingDataLoaded || !UserAccountManager::HasInstance() ||
        !UserAccountManager::Instance()->IsUserDataReady())
        return;
    m_BuildingHQUnlockLevelData.clear();
    // Levels already reached are left out. At HQ level 12 the first level collected is 50, at
    // level 60 it is 61.
    const int firstLevel = std::max(UserAccountManager::Instance()->GetHQLevel() + 1, kFirstAnnouncedHQLevel);
    for (const BuildingUnlockData& row : m_UnlockData)
        if (row.m_UnlockCondition == BuildingUnlockCondition::HQLEVEL && row.m_HQLevelRequired >= firstLevel)
            m_BuildingHQUnlockLevelData.try_emplace(
                row.m_HQLevelRequired, TemplateDataManager::Instance()->LoadBuildingSprite(row.m_TechnicalName));
}

void BuildingDataManager::HandleHQLevelUp() {
    ReleaseIconsIfScreenIsClear();
    FunctionTimerManager::Instance()->StartTimer(kUnlockTimer);
    auto& coming = m_BuildingHQUnlockLevelData;
    std::vector<UnlockedItem> reached;
    // The map is sorted by level, so the front is always the next unlock and one event can cover
    // several levels. With 50, 52 and 55 waiting, reaching 53 takes the first two and leaves 55.
    // Extracting an entry keeps a repeated event from announcing it again.
    while (!coming.empty() && coming.begin()->first <= UserAccountManager::Instance()->GetHQLevel())
        reached.push_back({DisplayItemType::BUILDING, coming.extract(coming.begin()).mapped()});
    if (!reached.empty()) {
        UI_FilterPanel::RefreshBuildings();
        Announce(reached);
        // Asked a second time because Announce has queued icons since the call at the top.
        ReleaseIconsIfScreenIsClear();
    }
    FunctionTimerManager::Instance()->EndTimer(kUnlockTimer);
}

} // namespace plink
