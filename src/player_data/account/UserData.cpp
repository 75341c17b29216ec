/*
 * Keeps one player's record in memory consistent: returns it to a fresh state, takes over values
 * from a cloud record, finds or adds the entries of facilities, quests and achievements, and
 * counts buildings and troops. The counts come from two sources: the lists of created items,
 * walked anew on each call, and the per-kind quantities, which are looked up by name. Nothing here
 * keeps the two in step, so code that adds or removes an item has to change both. Of these
 * methods, CopyUserData also writes to the device; the others leave saving to their callers.
 */
#include "player_data/account/UserData.h"

#include "economy/achievements/AchievementsData.h"
#include "economy/achievements/DailyAchievementsData.h"
#include "foundation/Logging.h"
#include "foundation/settings/Global_GameSettings.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/skins/IslandHeadSkinData.h"
#include "world/skins/IslandSkinData.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

namespace {

// Dereferences each item unchecked, so the list must hold no null. Items in the inventory count
// too, since m_Placed is not looked at.
int CountByName(const auto& created, auto accepts) {
    return static_cast<int>(
        std::ranges::count_if(created, [&](const auto& item) { return accepts(item->m_TechName); }));
}

int CountPlaced(const auto& created, std::string_view techName) {
    return static_cast<int>(std::ranges::count_if(
        created, [&](const auto& item) { return item->m_Placed && item->m_TechName == techName; }));
}

template <class Quantity>
int OwnedCount(const std::vector<Quantity>& owned, std::string_view techName) {
    // A kind that was never owned has no entry, which counts as 0 rather than as an error.
    const auto found = std::ranges::find(owned, techName, &Quantity::m_TechName);
    return found == owned.end() ? 0 : found->m_QuantityOwned;
}

} // namespace

void UserData::Reset() {
    // Built aside and moved in at the end, so a field added to the class later is reset to its
    // default unless it is carried over here.
    UserData fresh;
    fresh.m_LastUpdatedTimestamp = m_LastUpdatedTimestamp;
    fresh.m_SelectedIslandSkin = m_SelectedIslandSkin;
    fresh.m_SelectedIslandHeadSkin = m_SelectedIslandHeadSkin;
    fresh.m_SocialId = kNoId;
    fresh.m_CurrentActiveQuests.resize(kActiveQuestSlots);
    const Global_GameSettings& settings = *Global_GameSettings::Instance();
    // One zero, meaning locked, per skin in the settings: five skins give five zeros. The settings
    // must therefore exist before a reset.
    fresh.m_IslandSkinUnlocks.resize(settings.m_IslandSkins.size());
    fresh.m_IslandHeadSkinUnlocks.resize(settings.m_IslandHeadSkins.size());
    *this = std::move(fresh);
}

// The user id, the name and the prestige amounts are not taken over, nor are the building and
// troop lists.
void UserData::CopyUserData(const UserData& cloudData) {
    m_LastUpdatedTimestamp = cloudData.m_LastUpdatedTimestamp;
    m_Level = cloudData.m_Level;
    m_Exp = cloudData.m_Exp;
    m_Rudar = cloudData.m_Rudar;
    m_Gems = cloudData.m_Gems;
    m_SeasonalCurrency = cloudData.m_SeasonalCurrency;
    m_LastUpdatedPassiveRate = cloudData.m_LastUpdatedPassiveRate;
    m_TotalBuildingPlaced = cloudData.m_TotalBuildingPlaced;
    m_TotalBuildingBought = cloudData.m_TotalBuildingBought;
    m_TotalTroopPlaced = cloudData.m_TotalTroopPlaced;
    m_TotalTroopBought = cloudData.m_TotalTroopBought;
    m_TutorialState = cloudData.m_TutorialState;
    Logging::Log("[CopyUserData] cloudData tutorialState: " + std::to_string(m_TutorialState));
    m_Udid = cloudData.m_Udid;
    SetSocialLogin(cloudData.m_SocialType, cloudData.m_SocialId);
    // Comes last because it stores this record's own fields; a value assigned after it would not
    // reach the device with this save.
    SaveData_User();
}

void UserData::SetSocialLogin(SocialNetworkEnum socialType, std::string socialId) {
    m_SocialType = socialType;
    m_SocialId = std::move(socialId);
}

const FacilitySaveData* UserData::GetFacilitySaveData(std::string_view facName) const {
    const auto found = std::ranges::find(m_AllFacilityData, facName, &FacilitySaveData::m_FacilityName);
    return found == m_AllFacilityData.end() ? nullptr : &*found;
}

FacilitySaveData* UserData::GetFacilitySaveData(std::string_view facName) {
    // as_const picks the const overload; without it this would call itself forever. The cast is
    // sound because this object is not const here. The pointer leads into the vector, so don't
    // keep it across a Reset or an added facility.
    return const_cast<FacilitySaveData*>(std::as_const(*this).GetFacilitySaveData(facName));
}

QuestSaveData& UserData::GetQuestSaveData(std::string_view questID) {
    QuestSaveData& quest = m_AllQuestsData[questID];
    // Set on each call, because a record that the line above has just added does not carry its id
    // yet. Even a mere look at an unknown quest therefore adds it.
    quest.m_QuestID = questID;
    return quest;
}

void UserData::StoreAchievement(const AchievementsData& data) {
    // Replaces the whole record. The values are matched by position, so their order must follow
    // the fields of AchievementsSaveData.
    m_AllAchievementsData[data.m_AchievementCategoryID] = {
        data.m_AchievementCategoryID,     data.m_CategoryLevel,
        data.m_AchievementProgress,       data.m_RudarEarned.GetValueString(),
        data.m_RudarEarned.GetExponent(), data.m_AllStagesCleared};
}

void UserData::StoreDailyAchievement(const DailyAchievementsData& data) {
    m_AllDailyAchievementsData[data.m_AchievementID] = {data.m_AchievementID, data.m_AchievementProgress,
                                                        data.m_Cleared};
}

int UserData::GetNumberOfBuildingsOwned() const {
    return static_cast<int>(m_AllBuildingData.m_AllCreatedBuildingData.size());
}

int UserData::GetNumberOfTroopsOwned() const {
    return static_cast<int>(m_AllTroopData.m_AllCreatedTroopData.size());
}

int UserData::GetNumberOfGemBuildingsOwned() const {
    return CountByName(m_AllBuildingData.m_AllCreatedBuildingData, [](const std::string& name) {
        // Without the manager no name is accepted, so the result is 0 even if gem buildings are
        // owned.
        return BuildingDataManager::HasInstance() && BuildingDataManager::Instance()->IsGemBuilding(name);
    });
}

int UserData::GetNumberOfGemTroopsOwned() const {
    return CountByName(m_AllTroopData.m_AllCreatedTroopData, [](const std::string& name) {
        return TroopDataManager::HasInstance() && TroopDataManager::Instance()->IsGemTroop(name);
    });
}

int UserData::GetNumberOfVaziStorageOwned() const {
    return CountByName(m_AllBuildingData.m_AllCreatedBuildingData, BuildingDataManager::IsVaziStorage);
}

int UserData::GetNumberOfTowersOwned() const {
    return CountByName(m_AllBuildingData.m_AllCreatedBuildingData, BuildingDataManager::IsTower);
}

int UserData::GetNumberOfTrees(PlinkBuildingType whichType) const {
    return CountByName(m_AllBuildingData.m_AllCreatedBuildingData,
                       [&](const std::string& name) { return BuildingDataManager::IsTree(name, whichType); });
}

int UserData::GetSpecificBuildingPlacedCount(std::string_view techName) const {
    return CountPlaced(m_AllBuildingData.m_AllCreatedBuildingData, techName);
}

int UserData::GetSpecificTroopPlacedCount(std::string_view techName) const {
    return CountPlaced(m_AllTroopData.m_AllCreatedTroopData, techName);
}

int UserData::GetSpecificBuildingOwnedCount(std::string_view techName) const {
    // Reads the stored quantity instead of counting items: with three of a kind owned and two
    // placed, this gives 3 and GetSpecificBuildingPlacedCount gives 2.
    return OwnedCount(m_AllBuildingData.m_AllOwnedBuildings, techName);
}

int UserData::GetSpecificTroopOwnedCount(std::string_view techName) const {
    return OwnedCount(m_AllTroopData.m_AllOwnedTroops, techName);
}

} // namespace plink
