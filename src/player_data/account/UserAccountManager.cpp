/*
 * Applies changes to the player's record in memory, from currencies and levels to skins,
 * buildings, troops and progress. A change is stored first, then marked for saving through
 * MarkChanged, or through MarkProgress for Rudar and achievements, and an event, where there is
 * one, goes out last so that its handlers find the new value. Currency arithmetic goes through
 * Plus and Minus, which stop at the limits of int. Indexed lists are checked before use: a bad
 * index reads as a default, while a write to it is logged and dropped without marking anything.
 */
#include "player_data/account/UserAccountManager.h"

#include "economy/achievements/QuestData.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"

#include <fmt/format.h>

#include <limits>

namespace plink {

using enum SaveFileType;

namespace {

// A balance stops at the ends of its range, where it would otherwise wrap around.
int Saturated(std::int64_t amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Plus(int balance, int amount) {
    // Widening one operand makes the whole sum 64-bit, so it cannot overflow before it is clamped:
    // 2147483647 plus 1 gives 2147483648, which comes back as 2147483647.
    return Saturated(std::int64_t{balance} + amount);
}

int Minus(int balance, int amount) {
    // Subtracts directly instead of adding the negated amount, because the lowest int has no
    // positive counterpart. The result may fall below zero: 3 minus 5 gives -2.
    return Saturated(std::int64_t{balance} - amount);
}

bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// The same, with an error for an index that the operation cannot write to.
bool CheckIndex(const auto& list, int index, std::string_view operation) {
    if (!IsIndexOf(list, index))
        Logging::LogError(fmt::format("[UserAccountManager] [{}] No such index: {}", operation, index));
    return IsIndexOf(list, index);
}

int SkinUnlocked(const std::vector<int>& unlocks, int index) {
    // The list is not consulted for skin 0, so even an empty list gives 1 for it.
    if (index == 0)
        return 1;
    return IsIndexOf(unlocks, index) ? unlocks[index] : 0;
}

// Gives the new count.
template <class Quantity>
int AddOne(std::vector<Quantity>& owned, std::string_view techName) {
    const auto found = std::ranges::find(owned, techName, &Quantity::m_TechName);
    // A new entry starts at 0 and is raised to 1 by the next line. Appending can move the vector's
    // storage, so references to entries taken before this call may dangle afterwards.
    Quantity& entry = found != owned.end() ? *found : owned.emplace_back(Quantity{std::string(techName), 0});
    return entry.m_QuantityOwned = Plus(entry.m_QuantityOwned, 1);
}

} // namespace

// --- Currencies

void UserAccountManager::SetRudar(PlinkNumber newRudar) {
    m_UserData.m_Rudar = newRudar;
    // Marked as progress that is not urgent, whereas the other currencies go through MarkChanged.
    MarkProgress(USER, false);
}

void UserAccountManager::SetGems(int newGems) {
    m_UserData.m_Gems = newGems;
    MarkChanged({USER});
}

void UserAccountManager::IncrementGems(int amount) {
    // The setter runs before the event, so a handler that asks for the balance gets the new one.
    // Calling SetGems alone sends no event.
    SetGems(Plus(GetGems(), amount));
    GlobalEvents::SendGemsChanged();
}

void UserAccountManager::DecrementGems(int amount) {
    SetGems(Minus(GetGems(), amount));
    GlobalEvents::SendGemsChanged();
}

void UserAccountManager::SetSeasonalCurrency(int amount) {
    m_UserData.m_SeasonalCurrency = amount;
    // The amount is marked under two kinds of save, and both have to be named for the copies to
    // stay in step.
    MarkChanged({SEASONAL_CURRENCY, USER});
}

void UserAccountManager::IncrementSeasonalCurrency(int amount) {
    SetSeasonalCurrency(Plus(GetSeasonalCurrency(), amount));
    GlobalEvents::SendSeasonalCurrencyChanged();
}

void UserAccountManager::DecrementSeasonalCurrency(int amount) {
    SetSeasonalCurrency(Minus(GetSeasonalCurrency(), amount));
    GlobalEvents::SendSeasonalCurrencyChanged();
}

void UserAccountManager::SetAvailablePrestigeCurrency(int amount) {
    m_UserData.m_AvailablePrestigeCurrency = amount;
    MarkChanged({USER, PRESTIGE_CURRENCY});
}

void UserAccountManager::SetLifetimePrestigeCurrency(int amount) {
    m_UserData.m_LifetimePrestigeCurrency = amount;
    MarkChanged({USER, PRESTIGE_CURRENCY});
}

void UserAccountManager::IncrementPrestigeCurrency(int amount) {
    // The two amounts are clamped separately, and the single event follows both, so a handler
    // never sees one raised without the other.
    SetAvailablePrestigeCurrency(Plus(GetAvailablePrestigeCurrency(), amount));
    SetLifetimePrestigeCurrency(Plus(GetLifetimePrestigeCurrency(), amount));
    GlobalEvents::SendPrestigeCurrencyChanged();
}

void UserAccountManager::DecrementPrestigeCurrency(int amount) {
    SetAvailablePrestigeCurrency(Minus(GetAvailablePrestigeCurrency(), amount));
    GlobalEvents::SendPrestigeCurrencyChanged();
}

// --- Levels and skins

void UserAccountManager::SetHQLevel(int level) {
    m_UserData.m_Level = level;
    MarkChanged({USER});
}

int UserAccountManager::GetTotalFacilitylevel() const {
    int total = 0;
    // Adding with Plus holds a sum that outgrows int at the limit instead of letting it overflow.
    for (const FacilitySaveData& facility : m_UserData.m_AllFacilityData)
        total = Plus(total, facility.m_FacilityLevel);
    return total;
}

void UserAccountManager::SetFacilityLevel(int level, int index) {
    if (!CheckIndex(m_UserData.m_AllFacilityData, index, "SetFacilityLevel"))
        return;
    m_UserData.m_AllFacilityData[index].m_FacilityLevel = level;
    MarkChanged({FACILITIES});
}

int UserAccountManager::GetFacilityPrestigeLevel(int whichFac) const {
    const auto& levels = m_UserData.m_FacilitiesPrestigeLevel;
    return IsIndexOf(levels, whichFac) ? levels[whichFac] : 0;
}

void UserAccountManager::SetFacilityPrestigeLevel(int whichFac, int newLevel) {
    if (!CheckIndex(m_UserData.m_FacilitiesPrestigeLevel, whichFac, "SetFacilityPrestigeLevel"))
        return;
    m_UserData.m_FacilitiesPrestigeLevel[whichFac] = newLevel;
    MarkChanged({PRESTIGE_FAC_LEVEL});
}

int UserAccountManager::GetBoostLevel(BoostType type) const {
    // The enumerator's number is the position in the list, so reordering BoostType would attach
    // stored levels to other boosts.
    const int index = static_cast<int>(type);
    return IsIndexOf(m_UserData.m_AllBoostData, index) ? m_UserData.m_AllBoostData[index].m_BoostLevel : 0;
}

void UserAccountManager::SetBoostLevel(BoostType type, int newLevel) {
    const int index = static_cast<int>(type);
    if (!CheckIndex(m_UserData.m_AllBoostData, index, "SetBoostLevel"))
        return;
    m_UserData.m_AllBoostData[index].m_BoostLevel = newLevel;
    MarkChanged({BOOST});
    // Sent only after a successful write; a type without an entry has already returned above.
    GlobalEvents::SendBoostUpdated();
}

void UserAccountManager::SetSelectedIslandSkin(int whichSkin) {
    m_UserData.m_SelectedIslandSkin = whichSkin;
    // The selection is marked under USER too, whereas the unlocks below and the head skin's
    // selection are marked only under their own customization kind.
    MarkChanged({USER, ISLAND_CUSTOMIZATION});
}

int UserAccountManager::GetIslandSkinUnlocked(int index) const {
    return SkinUnlocked(m_UserData.m_IslandSkinUnlocks, index);
}

void UserAccountManager::SetIslandSkinUnlocked(int index, int value) {
    if (!CheckIndex(m_UserData.m_IslandSkinUnlocks, index, "SetIslandSkinUnlocked"))
        return;
    m_UserData.m_IslandSkinUnlocks[index] = value;
    MarkChanged({ISLAND_CUSTOMIZATION});
}

void UserAccountManager::SetSelectedIslandHeadSkin(int whichSkin) {
    m_UserData.m_SelectedIslandHeadSkin = whichSkin;
    MarkChanged({ISLAND_HEAD_CUSTOMIZATION});
}

int UserAccountManager::GetIslandHeadSkinUnlocked(int index) const {
    return SkinUnlocked(m_UserData.m_IslandHeadSkinUnlocks, index);
}

void UserAccountManager::SetIslandHeadSkinUnlocked(int index, int value) {
    if (!CheckIndex(m_UserData.m_IslandHeadSkinUnlocks, index, "SetIslandHeadSkinUnlocked"))
        return;
    m_UserData.m_IslandHeadSkinUnlocks[index] = value;
    MarkChanged({ISLAND_HEAD_CUSTOMIZATION});
}

// --- Buildings and troops

void UserAccountManager::SetTotalBuildingPlaced(int total) {
    // The total is stored as given. AddPlacedBuilding and RemovePlacedBuildingData leave it alone,
    // so a caller that changes the list has to set the total itself.
    m_UserData.m_TotalBuildingPlaced = total;
    MarkChanged({BUILDINGS, USER});
}

void UserAccountManager::SetTotalBuildingBought(int total) {
    m_UserData.m_TotalBuildingBought = total;
    MarkChanged({BUILDINGS, USER});
}

void UserAccountManager::AddOwnedBuilding(std::string_view techName) {
    AddOne(m_UserData.m_AllBuildingData.m_AllOwnedBuildings, techName);
    MarkChanged({BUILDINGS});
}

void UserAccountManager::RemoveOwnedBuilding(std::string_view techName) {
    std::vector<BuildingQuantityData>& owned = m_UserData.m_AllBuildingData.m_AllOwnedBuildings;
    const auto entry = std::ranges::find(owned, techName, &BuildingQuantityData::m_TechName);
    // A name that is not owned changes nothing, so the method returns before anything is marked.
    if (entry == owned.end()) {
        Logging::LogError("[UserAccountManager] [RemoveOwnedBuilding] WTF");
        return;
    }
    // The last one takes its entry with it: a count of 2 becomes 1, and a count of 1 removes the
    // entry rather than leaving a 0 behind. Erasing keeps the order of the others but invalidates
    // references to the entries after it.
    if (entry->m_QuantityOwned > 1)
        --entry->m_QuantityOwned;
    else
        owned.erase(entry);
    MarkChanged({BUILDINGS});
}

void UserAccountManager::AddPlacedBuilding(std::shared_ptr<BuildingCreatedData> bData) {
    // The list shares the record with the caller. A later change through the caller's pointer
    // shows up here but marks nothing by itself.
    m_UserData.m_AllBuildingData.m_AllCreatedBuildingData.push_back(std::move(bData));
    MarkChanged({BUILDINGS});
}

void UserAccountManager::RemovePlacedBuildingData(const std::shared_ptr<BuildingCreatedData>& bData) {
    auto& buildings = m_UserData.m_AllBuildingData.m_AllCreatedBuildingData;
    // Compares pointers, not contents, so only the very record that was added is found; a copy
    // with equal values is not. The kind is marked even when nothing was removed.
    if (const auto found = std::ranges::find(buildings, bData); found != buildings.end())
        buildings.erase(found);
    MarkChanged({BUILDINGS});
}

void UserAccountManager::SetTotalTroopPlaced(int total) {
    m_UserData.m_TotalTroopPlaced = total;
    MarkChanged({TROOPS, USER});
}

void UserAccountManager::SetTotalTroopBought(int total) {
    m_UserData.m_TotalTroopBought = total;
    MarkChanged({TROOPS, USER});
}

void UserAccountManager::AddOwnedTroop(std::string_view techName) {
    // AddOne returns the count after the increase, so the log shows 1 for the first troop of a
    // name.
    const int count = AddOne(m_UserData.m_AllTroopData.m_AllOwnedTroops, techName);
    Logging::Log(fmt::format("[AddOwnedTroop] {} : {}", techName, count));
    MarkChanged({TROOPS});
}

void UserAccountManager::AddPlacedTroop(std::shared_ptr<TroopCreatedData> tData) {
    m_UserData.m_AllTroopData.m_AllCreatedTroopData.push_back(std::move(tData));
    MarkChanged({TROOPS});
}

// --- Progress

void UserAccountManager::SaveAchievement(const AchievementsData& data, bool isCollectReward) {
    m_UserData.StoreAchievement(data);
    // The caller's flag is passed on as the urgency, so a collected reward is marked as urgent.
    // The record is stored either way.
    MarkProgress(ACHIEVEMENTS, isCollectReward);
}

void UserAccountManager::SaveDailyAchievement(const DailyAchievementsData& data, bool isCollectReward) {
    m_UserData.StoreDailyAchievement(data);
    MarkProgress(DAILYACHIEVEMENTS, isCollectReward);
}

void UserAccountManager::SaveQuestUpdated(const QuestData& data) {
    // Increments the stored quest record in place; the rest of the quest's data is not copied into
    // it.
    ++m_UserData.GetQuestSaveData(data.m_QuestID).m_QuestTimesCompleted;
    MarkChanged({QUEST});
}

} // namespace plink
