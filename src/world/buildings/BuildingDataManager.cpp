/*
 * Loads the building catalogue and works out the one price that the next building costs. The
 * catalogue is read at start, while the price waits for the player's record, because it grows with
 * the number of buildings bought. The check for coming HQ-level unlocks needs both, so both loads
 * call it. Global events drive the handlers from OnEnable until OnDisable.
 */
#include "world/buildings/BuildingDataManager.h"

#include "engine/assets/Resources.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/text/Strings.h"
#include "player_data/account/UserAccountManager.h"
#include "world/buildings/GlobalBuilding.h"

namespace plink {

namespace {

constexpr int kBasePrice = 1000;
constexpr float kPriceGrowth = 3.5f;

} // namespace

void BuildingDataManager::OnEnable() {
    RegisterInstance();
    // Assigning replaces the old content, so enabling again does not double the list.
    m_SeasonalBuildingList.assign(std::begin(GlobalBuilding::m_SeasonalBuilding),
                                  std::end(GlobalBuilding::m_SeasonalBuilding));
    Listen(true);
}

void BuildingDataManager::OnDisable() {
    Listen(false);
}

void BuildingDataManager::Listen(bool listening) {
    // One list serves both directions, so a handler added on enabling is also removed on
    // disabling.
    const auto listen = [&](const auto& event, auto handler) {
        if (listening)
            event.Add(this, handler);
        else
            event.Remove(this, handler);
    };
    listen(GlobalEvents::OnPreConfirmBuilding, &BuildingDataManager::HandleBuildingPreConfirm);
    listen(GlobalEvents::OnConfirmBuildingComplete, &BuildingDataManager::HandleBuildingConfirmComplete);
    listen(GlobalEvents::OnRotateBuilding, &BuildingDataManager::HandleBuildingRotate);
    listen(GlobalEvents::OnRemoveBuilding, &BuildingDataManager::HandleRemoveBuilding);
    listen(GlobalEvents::OnRepopulateAllBuildings, &BuildingDataManager::HandleRepopulateBuildings);
    listen(GlobalEvents::OnExitEditMode, &BuildingDataManager::ResetSelectedBuildingAndTile);
    listen(GlobalEvents::OnPlayerDataLoaded, &BuildingDataManager::HandlePlayerDataLoaded);
    listen(GlobalEvents::OnHQLevelChanged, &BuildingDataManager::HandleHQLevelUp);
    listen(GlobalEvents::OnPrestigeDataSet, &BuildingDataManager::HandleBuildingPrestigeEvent);
}

// The flag comes first: the event may be the last thing that the player's loading waits for.
void BuildingDataManager::StartLoadingData() {
    StartLoadingBuildingData();
    m_BuildingDataLoaded = true;
    GlobalEvents::SendBuildingUnlockedDataLoaded();
}

void BuildingDataManager::StartLoadingBuildingData() {
    m_UnlockData = ReadCatalogue(Resources::Require(Global_GameSettings::Instance()->m_ImportedBuildingData));
    m_UnlockDataCount = int(m_UnlockData.size());
    // Returns at once during the first StartLoadingData, which sets m_BuildingDataLoaded only
    // afterwards; HandlePlayerDataLoaded makes the check again.
    CheckForHQLevelLockedItems();
}

std::vector<BuildingUnlockData> BuildingDataManager::ReadCatalogue(std::string_view table) {
    std::vector<BuildingUnlockData> rows;
    // The row is added before it is read, so a line that fails still counts in m_UnlockDataCount.
    for (const std::string_view line : Strings::SplitViews(table, "\n", Strings::EmptyPieces::Drop))
        if (!rows.emplace_back().PopulateData(Strings::Split(line, ",\r", Strings::EmptyPieces::Drop)))
            Logging::LogError(line);
    return rows;
}

void BuildingDataManager::HandlePlayerDataLoaded(UserData&) {
    StartLoadingCostData();
    CheckForHQLevelLockedItems();
}

void BuildingDataManager::StartLoadingCostData() {
    // Starts again from the base, so a repeated load does not compound the price. The loop runs
    // once more than the number bought: with none bought the price is 1000 * 3.5 = 3500, with two
    // it is 1000 * 3.5 * 3.5 * 3.5 = 42875.
    m_UpgradeCost = PlinkNumber(kBasePrice);
    for (int step = 0; step <= UserAccountManager::Instance()->GetTotalBuildingBought(); ++step)
        IncrementUpgradeCost();
}

void BuildingDataManager::IncrementUpgradeCost() {
    m_UpgradeCost = m_UpgradeCost * kPriceGrowth;
}

void BuildingDataManager::SaveBuildings() {
    UserAccountManager::Instance()->TriggerLocalSaveNow(SaveFileType::BUILDINGS);
    UserAccountManager::Instance()->TriggerCloudSaveNow(SaveFileType::BUILDINGS);
}

} // namespace plink
