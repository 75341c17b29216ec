/*
 * Carries out a prestige: it credits Sparks for the HQ level reached, then resets the HQ,
 * facilities, troops, buildings, boosts and finally the Rudar. HandlePrestigeEvent fixes the order
 * of these steps, as the Sparks depend on a level that the reset overwrites.
 * CalculatePrestigeCurrencyEarned changes nothing and can be called at other times to learn what a
 * prestige would earn.
 */
#include "player_data/account/UserAccountManager.h"

#include "economy/Neighbours.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/troops/UI_Troops.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

using namespace economy;

namespace {

constexpr int kHQLevelAfterPrestige = 25;

// The last row that covers the level decides.
std::optional<int> SparkIntervalAt(int level) {
    std::optional<int> interval;
    for (const PrestigeLevelIntervalData& row : Settings().m_PrestigeLevelIntervalData) {
        // The upper bound is excluded, so of two rows that meet at a level only the one starting
        // there covers it.
        if (row.m_MinLevel <= level && (level < row.m_MaxLevel || row.m_MaxLevel == -1))
            interval = row.m_LevelInterval;
    }
    return interval;
}

// Both lists are filtered by the same test on m_TechName, so created items and owned kinds stay in
// step.
template <class Created, class Owned, class Predicate>
void KeepOnly(Created& created, Owned& owned, Predicate isKept) {
    std::erase_if(created, [&](const auto& item) { return !isKept(item->m_TechName); });
    std::erase_if(owned, [&](const auto& kind) { return !isKept(kind.m_TechName); });
}

} // namespace

int UserAccountManager::CalculatePrestigeCurrencyEarned() const {
    int level = Settings().m_MinRequiredHqPrestigeLevel;
    if (GetHQLevel() < level)
        return -1;
    // Reaching the required level earns the first Spark, and each full interval above it one more.
    // With a requirement of 100, an interval of 10 and HQ level 125, the steps to 110 and 120 fit
    // and the result is 3.
    int sparks = 1;
    for (int interval = 0;; ++sparks, level += interval) {
        // A level that no row covers keeps the previous interval; before any row has applied, that
        // is 0 and ends the count.
        interval = SparkIntervalAt(level).value_or(interval);
        // An interval of 0 or less would never reach the HQ level, so it stops the loop. Comparing
        // with the remaining levels avoids adding a large interval to level.
        if (interval <= 0 || interval > GetHQLevel() - level)
            return sparks;
    }
}

void UserAccountManager::HandlePrestigeEvent() {
    if (GetHQLevel() < Settings().m_MinRequiredHqPrestigeLevel) {
        Logging::Log("You should not have been able to prestige yet!");
        return;
    }
    // Must come before PrestigePlayerHQ, which overwrites the HQ level that the Sparks are worked
    // out from.
    const int sparks = PrestigeCurrencyCalculation();
    PrestigePlayerHQ();
    PrestigeFacilities();
    PrestigeTroops();
    PrestigeBuildings();
    // An end time of 0 lies in the past, so no boost has any run left.
    for (const BoostType type : kBoostTypes)
        Preferences().SetBoostActiveEndTimestamp(type, 0);

    const int prestigesDone = Preferences().GetNumberOfPrestigeDone() + 1;
    Preferences().SetNumberOfPrestigeDone(prestigesDone);
    Halyard_AnalyticsInterface::PrestigeTriggered(prestigesDone, sparks);
    GlobalEvents::SendPrestigeDataSet();
    // Last, so that nothing which a handler pays is carried over.
    PrestigePlayerCurrency();
    // The items, the Sparks and the rest are committed together at the end of the frame.
    MarkChanged({SaveFileType::TROOPS, SaveFileType::BUILDINGS});
}

int UserAccountManager::PrestigeCurrencyCalculation() {
    // The -1 for too low a level is returned but not credited, so it cannot reduce the balance.
    const int sparks = CalculatePrestigeCurrencyEarned();
    if (sparks < 0)
        Logging::LogWarning("Prestige Warning: Negative prestige currency calculated. maybe your HQ level is too low?");
    else
        IncrementPrestigeCurrency(sparks);
    return sparks;
}

void UserAccountManager::PrestigePlayerHQ() {
    SetHQLevel(kHQLevelAfterPrestige);
}

void UserAccountManager::PrestigeFacilities() {
    for (FacilitySaveData& facility : m_UserData.m_AllFacilityData) {
        // A facility at level 0 stays there; the others return to level 1 and keep their skin.
        if (facility.m_FacilityLevel <= 0)
            continue;
        facility.m_FacilityLevel = 1;
        // The level is also held in the preferences and the facilities structure, and all of them
        // have to agree.
        Preferences().SetFacilityLevel(facility.m_FacilityName, 1);
        Preferences().SetFacilitySkin(facility.m_FacilityName, facility.m_FacilitySkinIndex);
        m_UserData.UpdateFacilitiesStructure(facility.m_FacilityName, 1);
    }
    TriggerCloudSaveNow(SaveFileType::FACILITIES);
}

void UserAccountManager::PrestigeTroops() {
    if (TroopDataManager::HasInstance()) {
        const TroopDataManager& troops = *TroopDataManager::Instance();
        // Seasonal and gem troops survive the prestige; the rest are removed.
        KeepOnly(m_UserData.m_AllTroopData.m_AllCreatedTroopData, m_UserData.m_AllTroopData.m_AllOwnedTroops,
                 [&](const std::string& name) { return troops.IsSeasonalTroop(name) || troops.IsGemTroop(name); });
    }
    SetTotalTroopPlaced(0);
    SetTotalTroopBought(0);
    if (UI_Troops::HasInstance())
        UI_Troops::Instance()->UpdateUIOnNewTroop();
}

void UserAccountManager::PrestigeBuildings() {
    if (BuildingDataManager::HasInstance()) {
        const BuildingDataManager& buildings = *BuildingDataManager::Instance();
        KeepOnly(m_UserData.m_AllBuildingData.m_AllCreatedBuildingData,
                 m_UserData.m_AllBuildingData.m_AllOwnedBuildings, [&](const std::string& name) {
                     return buildings.IsSeasonalBuilding(name) || buildings.IsGemBuilding(name);
                 });
    }
    SetTotalBuildingPlaced(0);
    SetTotalBuildingBought(0);
    if (UI_Buildings::HasInstance())
        UI_Buildings::Instance()->UpdateUIOnNewBuilding();
}

void UserAccountManager::PrestigePlayerCurrency() {
    // The balance is reset before the event, so that handlers read the new one.
    SetRudar({});
    GlobalEvents::SendRudarChanged();
}

} // namespace plink
