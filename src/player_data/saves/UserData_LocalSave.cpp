/*
 * Moves the player's record to the device and back. Save writes one kind of data, mostly as single
 * values in the preferences, while the lists of troops and buildings go through
 * LoadingSavingInterface under the user's id. UpdateFromLocal does the reverse for the whole
 * record: it takes the plain values, the levels, the item lists, the progress, the quest slots and
 * the skins in turn and marks the record as ready at the end. The lengths of several lists come
 * from the game settings, so the settings must be there before a load.
 */
#include "economy/achievements/AchievementsDataManager.h"
#include "economy/facilities/FacilityData.h"
#include "foundation/Logging.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/utilities/EnumNames.h"
#include "player_data/account/UserData.h"
#include "player_data/preferences/PlayerPreference.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "player_data/saves/LoadingSavingInterface.h"
#include "player_data/saves/SaveText.h"
#include "world/skins/IslandHeadSkinData.h"
#include "world/skins/IslandSkinData.h"

namespace plink {

namespace {

using Preferences = PlayerPreferenceInterface;

// --- From the record to the device

void SaveUserValues(const UserData& user, Preferences& preferences, UserData::LastUpdated lastUpdated) {
    // The building and troop totals and the seasonal currency are not written here. They have
    // steps of their own, which SaveData_User adds.
    preferences.SetHQLevel(user.m_Level);
    preferences.SetPlayerXP(user.m_Exp);
    // A big number lies in the preferences as two values that mean something only together, so
    // both are written in one go. StoredNumber joins them again on loading.
    preferences.SetRudarValue(user.m_Rudar.GetValueString());
    preferences.SetRudarExponent(user.m_Rudar.GetExponent());
    preferences.SetGems(user.m_Gems);
    // Without Stamp the stored time stays as it is, although the other values change.
    if (lastUpdated == UserData::LastUpdated::Stamp)
        preferences.SetLastUpdatedTimeStamp(CurrentTimeText());
    preferences.SetPassiveRateValue(user.m_LastUpdatedPassiveRate.GetValueString());
    preferences.SetPassiveRateExponent(user.m_LastUpdatedPassiveRate.GetExponent());
    PlayerPreference::SetTutorialStarted(user.m_TutorialState);
}

// The totals are kept apart from the lists because two callers need them: the save of the
// buildings, and SaveData_User, which leaves the lists alone.
void SaveBuildingTotals(const UserData& user, Preferences& preferences) {
    preferences.SetTotalBuildingPlacedCount(user.m_TotalBuildingPlaced);
    preferences.SetTotalBuildingBoughtCount(user.m_TotalBuildingBought);
}

void SaveTroopTotals(const UserData& user, Preferences& preferences) {
    preferences.SetTotalTroopPlacedCount(user.m_TotalTroopPlaced);
    preferences.SetTotalTroopBoughtCount(user.m_TotalTroopBought);
}

// Stores each element under its position.
template <class Value>
void SaveList(const auto& list, Preferences& preferences, void (Preferences::*set)(int, Value)) {
    // Only positions that the list has are written. A list of 2 sets positions 0 and 1, and
    // whatever is stored from position 2 on remains.
    for (int i = 0; i < std::ssize(list); ++i)
        (preferences.*set)(i, list[i]);
}

void SaveAchievements(const UserData& user, Preferences& preferences) {
    // Ids that are not in the table keep their stored values, so an empty table erases nothing.
    for (const auto& [id, saved] : user.m_AllAchievementsData) {
        preferences.SetAchievementCategoryLevel(id, saved.m_AchievementCategoryLevel);
        preferences.SetAchievementProgress(id, saved.m_AchievementProgress);
        preferences.SetAchievementProgressRudarValue(id, saved.m_AchievementProgressRudarValue);
        preferences.SetAchievementProgressRudarExponent(id, saved.m_AchievementProgressRudarExponent);
        preferences.SetAchievementAllStagesCleared(id, saved.m_AllStagesCleared);
    }
}

void SaveQuests(const UserData& user, Preferences& preferences) {
    for (const auto& [id, saved] : user.m_AllQuestsData)
        preferences.SetQuestProgress(id, saved.m_QuestTimesCompleted);
    // An empty quest id is written like any other, which frees the slot on the device.
    SaveList(user.m_CurrentActiveQuests, preferences, &Preferences::SetCurrentActiveQuestIndex);
    SaveList(user.m_CurrentActiveStoryQuests, preferences, &Preferences::SetCurrentStoryActiveQuestIndex);
}

// --- From the device to the record

// Fills each element from what is stored under its position.
void LoadList(auto& list, const Preferences& preferences, auto get) {
    // The length of the list decides how many positions are read, so a vector has to be resized
    // before it comes here. An empty one would stay empty.
    for (int i = 0; i < std::ssize(list); ++i)
        list[i] = (preferences.*get)(i);
}

void LoadUserValues(UserData& user, const Preferences& preferences, CurrentSeason season) {
    user.m_UserName = preferences.GetPlayerName();
    // A stored level below 1 is raised to 1, the lowest that the cloud reader accepts. The text
    // built from this record can thus be read back.
    user.m_Level = std::max(preferences.GetHQLevel(), 1);
    user.m_Exp = preferences.GetPlayerXP();
    // StoredNumber turns damaged parts into a number that can still be written, so a broken value
    // does not spread into the cloud text.
    user.m_Rudar = StoredNumber(preferences.GetRudarValue(), preferences.GetRudarExponent());
    user.m_Gems = preferences.GetGems();
    // The currency is stored for each season, so after a change of season this reads the amount of
    // the new one.
    user.m_SeasonalCurrency = preferences.GetSeasonalCurrency(season);
    user.m_LastUpdatedPassiveRate =
        StoredNumber(preferences.GetPassiveRateValue(), preferences.GetPassiveRateExponent());
    user.m_TotalBuildingPlaced = preferences.GetTotalBuildingPlacedCount();
    user.m_TotalBuildingBought = preferences.GetTotalBuildingBoughtCount();
    user.m_TotalTroopPlaced = preferences.GetTotalTroopPlacedCount();
    user.m_TotalTroopBought = preferences.GetTotalTroopBoughtCount();
    user.m_TutorialState = PlayerPreference::GetTutorialStarted();
    user.m_AvailablePrestigeCurrency = preferences.GetAvailablePrestigeCurrency();
    user.m_LifetimePrestigeCurrency = preferences.GetLifetimePrestigeCurrency();
}

void LoadLevels(UserData& user, const Preferences& preferences, const Global_GameSettings& settings) {
    // Loading can happen more than once on the same record, and without the clear the facilities
    // would pile up.
    user.m_AllFacilityData.clear();
    for (const FacilityData& facility : settings.m_FacilitiesData) {
        const std::string& name = facility.m_FacilityName;
        // The settings decide which facilities exist and in what order. What the preferences hold
        // under other names is not loaded.
        user.m_AllFacilityData.push_back({name, preferences.GetFacilityLevel(name), preferences.GetFacilitySkin(name)});
    }
    LoadList(user.m_FacilitiesPrestigeLevel, preferences, &Preferences::GetFacilityPrestigeLevel);

    // Each known type gets an entry, so the boost text for the cloud covers all of them.
    user.m_AllBoostData.clear();
    for (const BoostType type : kBoostTypes)
        user.m_AllBoostData.push_back({static_cast<int>(type), preferences.GetBoostLevel(type)});
}

// The achievement manager has already read the stored progress into its tables.
void LoadProgress(UserData& user, const Preferences& preferences) {
    // The tables are emptied before the manager is looked for. With no manager they stay empty and
    // do not keep the progress of an earlier load.
    user.m_AllAchievementsData.Clear();
    user.m_AllDailyAchievementsData.Clear();
    user.m_AllQuestsData.Clear();
    if (!AchievementsDataManager::HasInstance())
        return;
    const AchievementsDataManager& manager = *AchievementsDataManager::Instance();
    // Copies the manager's achievements into the save table, which the cloud writer and Save go
    // through later.
    for (const auto& [id, achievement] : manager.m_AchievementsDict)
        user.StoreAchievement(achievement);
    for (const auto& [id, daily] : manager.m_DailyAchievementsDict)
        user.StoreDailyAchievement(daily);
    // The manager supplies only the quest ids. The count is asked of the preferences and written
    // through the entry that GetQuestSaveData returns.
    for (const auto& [id, quest] : manager.m_QuestDict)
        user.GetQuestSaveData(id).m_QuestTimesCompleted = preferences.GetQuestProgress(id);
}

void LoadQuestSlots(UserData& user, const Preferences& preferences, const Global_GameSettings& settings) {
    // Sets the number of slots before LoadList fills them, as the list may still be empty at this
    // point.
    user.m_CurrentActiveQuests.resize(kActiveQuestSlots);
    LoadList(user.m_CurrentActiveQuests, preferences, &Preferences::GetCurrentActiveQuestIndex);
    // No quest has such an id, and the slot could not be saved to the cloud; it counts as free.
    for (std::string& questId : user.m_CurrentActiveQuests) {
        // A blank inside an id such as "a b" would make two slots of one in the cloud text and
        // move the later quests. An empty id passes and stays empty.
        if (!IsSaveField(questId))
            questId.clear();
    }
    // The settings give the number of story slots here, unlike the fixed count of the active
    // quests.
    user.m_CurrentActiveStoryQuests.resize(settings.m_MaxStoryQuests);
    LoadList(user.m_CurrentActiveStoryQuests, preferences, &Preferences::GetCurrentStoryActiveQuestIndex);
}

void LoadSkins(UserData& user, const Preferences& preferences, const Global_GameSettings& settings) {
    // A skin that this version does not have counts as none chosen.
    const auto known = [](int skin, const std::vector<int>& skins) {
        // With three skins the index 2 stays, while 3 and any negative value become -1.
        return skin >= 0 && skin < std::ssize(skins) ? skin : -1;
    };
    // The unlock list must have its full length before the choice is checked, because `known`
    // takes the number of skins from it.
    user.m_IslandSkinUnlocks.resize(settings.m_IslandSkins.size());
    LoadList(user.m_IslandSkinUnlocks, preferences, &Preferences::GetIslandSkinUnlocked);
    user.m_SelectedIslandSkin = known(preferences.GetActiveIslandSkinIndex(), user.m_IslandSkinUnlocks);

    user.m_IslandHeadSkinUnlocks.resize(settings.m_IslandHeadSkins.size());
    LoadList(user.m_IslandHeadSkinUnlocks, preferences, &Preferences::GetIslandHeadSkinUnlocked);
    user.m_SelectedIslandHeadSkin = known(preferences.GetActiveIslandHeadSkinIndex(), user.m_IslandHeadSkinUnlocks);
}

} // namespace

// Writes the part of the record that belongs to one kind. `lastUpdated` matters for USER alone.
// The two calendars have no case and end in the error below, as their values are read from and
// written to the preferences directly.
void UserData::Save(SaveFileType fileType, LastUpdated lastUpdated) const {
    Preferences& preferences = *Preferences::Instance();
    switch (fileType) {
    case SaveFileType::USER:
        SaveUserValues(*this, preferences, lastUpdated);
        break;
    case SaveFileType::TROOPS:
        // The totals are single preferences, while the lists are saved under the user's id. Both
        // belong to this step, so that the counts and the troops on the device agree.
        SaveTroopTotals(*this, preferences);
        LoadingSavingInterface::SaveTroopData(m_AllTroopData, m_UniqueUserID);
        break;
    case SaveFileType::BUILDINGS:
        // As with the troops, the totals and the lists are written in the same step.
        SaveBuildingTotals(*this, preferences);
        LoadingSavingInterface::SaveBuildingData(m_AllBuildingData, m_UniqueUserID);
        break;
    case SaveFileType::FACILITIES:
        // Levels and skins are stored under the name of the facility, so the order of the list
        // does not matter here.
        for (const FacilitySaveData& facility : m_AllFacilityData) {
            preferences.SetFacilityLevel(facility.m_FacilityName, facility.m_FacilityLevel);
            preferences.SetFacilitySkin(facility.m_FacilityName, facility.m_FacilitySkinIndex);
        }
        break;
    case SaveFileType::BOOST:
        for (const BoostSaveData& boost : m_AllBoostData)
            preferences.SetBoostLevel(BoostType{boost.m_BoostType}, boost.m_BoostLevel);
        break;
    case SaveFileType::ACHIEVEMENTS:
        SaveAchievements(*this, preferences);
        break;
    case SaveFileType::DAILYACHIEVEMENTS:
        for (const auto& [id, saved] : m_AllDailyAchievementsData) {
            preferences.SetDailyAchievementProgress(id, saved.m_AchievementProgress);
            preferences.SetDailyAchievementCleared(id, saved.m_AchievementCleared);
        }
        break;
    case SaveFileType::QUEST:
        SaveQuests(*this, preferences);
        break;
    case SaveFileType::SEASONAL_CURRENCY:
        // Goes under the season that is current at the moment of saving, the same key that
        // UpdateFromLocal reads.
        preferences.SetSeasonalCurrency(Global_GameSettings::Instance()->m_CurrentSeason, m_SeasonalCurrency);
        break;
    case SaveFileType::PRESTIGE_CURRENCY:
        preferences.SetAvailablePrestigeCurrency(m_AvailablePrestigeCurrency);
        preferences.SetLifetimePrestigeCurrency(m_LifetimePrestigeCurrency);
        break;
    case SaveFileType::ISLAND_CUSTOMIZATION:
        // The choice is written together with the unlock values, as a cloud load replaces both in
        // the record and then calls this step.
        preferences.SetActiveIslandSkinIndex(m_SelectedIslandSkin);
        SaveList(m_IslandSkinUnlocks, preferences, &Preferences::SetIslandSkinUnlocked);
        break;
    case SaveFileType::PRESTIGE_FAC_LEVEL:
        SaveList(m_FacilitiesPrestigeLevel, preferences, &Preferences::SetFacilityPrestigeLevel);
        break;
    case SaveFileType::ISLAND_HEAD_CUSTOMIZATION:
        preferences.SetActiveIslandHeadSkinIndex(m_SelectedIslandHeadSkin);
        SaveList(m_IslandHeadSkinUnlocks, preferences, &Preferences::SetIslandHeadSkinUnlocked);
        break;
    default:
        Logging::LogError("[UserData][Save] Unknown fileType: " + NameOf(fileType));
    }
}

// Saves what the user line of the cloud carries, including the building and troop totals, but not
// the lists of items. It can therefore run after the user file has been read and before the troops
// and buildings have arrived. The name is written here because the USER step leaves it out.
void UserData::SaveData_User() const {
    Preferences& preferences = *Preferences::Instance();
    preferences.SetPlayerName(m_UserName);
    Save(SaveFileType::USER);
    Save(SaveFileType::SEASONAL_CURRENCY);
    SaveBuildingTotals(*this, preferences);
    SaveTroopTotals(*this, preferences);
}

// Replaces the record's values with those on the device. The user id must be set beforehand, since
// the item lists are looked up by it, and the achievement manager should have read its tables, or
// the progress stays empty.
void UserData::UpdateFromLocal() {
    const Preferences& preferences = *Preferences::Instance();
    const Global_GameSettings& settings = *Global_GameSettings::Instance();
    LoadUserValues(*this, preferences, settings.m_CurrentSeason);
    LoadLevels(*this, preferences, settings);
    // When nothing can be loaded the result is empty, and the record keeps the buildings it has.
    // The troops below are handled the same way.
    if (std::optional<UserBuildingsData> buildings = LoadingSavingInterface::LoadBuildingData(m_UniqueUserID))
        m_AllBuildingData = std::move(*buildings);
    if (std::optional<UserTroopsData> troops = LoadingSavingInterface::LoadTroopData(m_UniqueUserID))
        m_AllTroopData = std::move(*troops);
    LoadProgress(*this, preferences);
    LoadQuestSlots(*this, preferences, settings);
    LoadSkins(*this, preferences, settings);
    // Set last, so the flag is not raised while parts of the record are still being filled.
    m_IsReady = true;
}

} // namespace plink
