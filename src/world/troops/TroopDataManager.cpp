/*
 * Answers questions about the troop catalogue, works out the price of the next troop, grants
 * rewards and holds the island to its cap. GetUnlockData and the collection progress search the
 * table that StartLoadingData fills. A troop on the island and the player's record of it share one
 * TroopCreatedData, so sending a troop to the inventory means clearing the flag there and
 * destroying the object. Rewards, the cap and the prestige save such changes both locally and to
 * the cloud.
 */
#include "world/troops/TroopDataManager.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/PlayerUIManager.h"
#include "menus/inventory/UI_Inventory.h"
#include "player_data/account/UserAccountManager.h"
#include "world/troops/GlobalTroop.h"

namespace plink {

namespace {

constexpr int kBasePrice = 1000;
constexpr float kPriceFactor = 3.5f;

void SaveTroops() {
    UserAccountManager::Instance()->TriggerLocalSaveNow(SaveFileType::TROOPS);
    UserAccountManager::Instance()->TriggerCloudSaveNow(SaveFileType::TROOPS);
}

void SendToInventory(const Troop_DataScript& troop) {
    // The flag is cleared through the shared record, so the account sees it at once. The object
    // itself stays in m_AllRuntimeTroops until the end of the frame, which lets the callers loop
    // over that list.
    if (troop.m_CreatedData)
        troop.m_CreatedData->m_Placed = false;
    troop.Owner().Destroy();
}

} // namespace

void TroopDataManager::Initialise() {
    ReportDuplicate();
}

void TroopDataManager::OnEnable() {
    RegisterInstance();
    // Assigned rather than appended, so enabling again does not double the list.
    m_SeasonalTroopList.assign(GlobalTroop::m_SeasonalTroop.begin(), GlobalTroop::m_SeasonalTroop.end());
    GlobalEvents::OnPlayerDataLoaded.Add(this, &TroopDataManager::HandlePlayerDataLoaded);
    GlobalEvents::OnRepopulateAllTroops.Add(this, &TroopDataManager::HandleRepopulateTroops);
    GlobalEvents::OnPrestigeDataSet.Add(this, &TroopDataManager::HandleTroopPrestigeEvent);
    UI_Inventory::OnTroopAmountChanged().Add(this, &TroopDataManager::LimitTroops);
}

void TroopDataManager::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.Remove(this, &TroopDataManager::HandlePlayerDataLoaded);
    GlobalEvents::OnRepopulateAllTroops.Remove(this, &TroopDataManager::HandleRepopulateTroops);
    GlobalEvents::OnPrestigeDataSet.Remove(this, &TroopDataManager::HandleTroopPrestigeEvent);
    UI_Inventory::OnTroopAmountChanged().Remove(this, &TroopDataManager::LimitTroops);
}

void TroopDataManager::StartLoadingData() {
    m_UnlockData =
        TroopUnlockData::ParseTable(Resources::Require(Global_GameSettings::Instance()->m_ImportedTroopData));
    m_UnlockDataCount = int(m_UnlockData.size());
    GlobalEvents::SendTroopUnlockedDataLoaded();
    m_TroopDataLoaded = true;
}

TroopUnlockData TroopDataManager::GetUnlockData(std::string_view techName) const {
    const auto row = std::ranges::find(m_UnlockData, techName, &TroopUnlockData::m_TechnicalName);
    if (row != m_UnlockData.end())
        return *row;
    Logging::LogError("[TroopDataManager] TroopUnlockData DOES NOT EXIST. Returning a dummy");
    return {};
}

bool TroopDataManager::IsGemTroop(std::string_view techName) const {
    return std::ranges::find(m_GemTroopList, techName) != m_GemTroopList.end();
}

bool TroopDataManager::IsSeasonalTroop(std::string_view techName) const {
    return std::ranges::find(m_SeasonalTroopList, techName) != m_SeasonalTroopList.end();
}

void TroopDataManager::IncrementUpgradeCost() {
    m_UpgradeCost *= kPriceFactor;
}

void TroopDataManager::CalculateUpgradeCost() {
    m_UpgradeCost = PlinkNumber(kBasePrice);
    // Counts down to and including 0, so the factor is applied once more than the number bought:
    // none gives 1000 * 3.5 = 3500, two give 1000 * 3.5 * 3.5 * 3.5 = 42875.
    for (int bought = UserAccountManager::Instance()->GetTotalTroopBought(); bought >= 0; --bought)
        IncrementUpgradeCost();
}

bool TroopDataManager::GetRewardTroop(const std::string& technicalName, int quantity, bool addToCount,
                                      bool increaseAKG) {
    const ObjectTemplate model = TemplateDataManager::Instance()->GetTroopTemplate(technicalName);
    if (!model) {
        Logging::LogError("[TroopDataManager][GetRewardTroop] Unable to find game object for troop: " + technicalName);
        return false;
    }
    // This branch only shows a message; it changes no multiplier.
    if (increaseAKG && PlayerUIManager::HasInstance()) {
        const std::string message = Strings::Format(Global_Localisation::GetText("FEEDBACK_MULT_AKGCHANGE"),
                                                    Global_GameSettings::Instance()->m_GemAKGMult);
        PlayerUIManager::Instance()->AddErrorMessage(message, false);
    }

    UserAccountManager& account = *UserAccountManager::Instance();
    // New indices go on from the number of records held: with 5 of them, a reward of 2 gets 5 and
    // 6. The size is read once, because the list may grow inside the loop.
    const int firstIndex = int(account.m_UserData.m_AllTroopData.m_AllCreatedTroopData.size());
    for (int i = 0; i < quantity; ++i) {
        const auto record = std::make_shared<TroopCreatedData>(TroopCreatedData{true, technicalName, firstIndex + i});
        // Returns before the troop exists. The account gets the shared record now, and the troop
        // receives the same one after the camera's glide.
        SpawnTroop(model, record);
        account.AddPlacedTroop(record);
        if (addToCount)
            account.SetTotalTroopPlaced(account.GetTotalTroopPlaced() + 1);
        account.AddOwnedTroop(technicalName);
        GlobalEvents::SendGetTroopAsReward();
    }
    SendCollectionProgress(technicalName);
    SaveTroops();
    return true;
}

void TroopDataManager::SendCollectionProgress(std::string_view technicalName) const {
    for (const TroopUnlockData& row : m_UnlockData) {
        if (row.m_TechnicalName != technicalName)
            continue;
        // A seasonal troop counts twice, for the season and for its race.
        if (row.m_Seasonal)
            GlobalEvents::SendAchievementProgressEvent("COLLECT_SEASONTROOP", 1);
        GlobalEvents::SendAchievementProgressEvent("COLLECT_" + NameOf(row.m_Race) + "TROOP", 1);
    }
}

void TroopDataManager::LimitTroops() {
    // Troops already on their way out are still listed until the frame ends, and counting them
    // would send too many away. With a cap of 20 and 23 staying, the excess is 3, and the three
    // oldest with a record go.
    const auto isStaying = [](const Handle<Troop_DataScript>& troop) { return !troop->IsDestroyRequested(); };
    int excess = int(std::ranges::count_if(m_AllRuntimeTroops, isStaying)) -
                 Global_GameSettings::Instance()->m_MaximumNumberOfTroops;
    // Nothing has changed, so nothing is saved.
    if (excess <= 0)
        return;
    for (const Handle<Troop_DataScript>& troop : m_AllRuntimeTroops) {
        // A troop that is being created has no record yet, and could not be found in the inventory.
        if (excess > 0 && isStaying(troop) && troop->m_CreatedData) {
            SendToInventory(*troop);
            --excess;
        }
    }
    SaveTroops();
}

// The prestige has already dropped every record but those of gem and seasonal troops.
void TroopDataManager::HandleTroopPrestigeEvent() {
    for (const Handle<Troop_DataScript>& troop : m_AllRuntimeTroops)
        SendToInventory(*troop);
    SaveTroops();
    // Worked out anew from the account's count of troops bought, not carried over from the old
    // price.
    CalculateUpgradeCost();
}

} // namespace plink
