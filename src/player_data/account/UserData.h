#pragma once

#include "economy/achievements/AchievementsSaveData.h"
#include "economy/achievements/DailyAchievementsSaveData.h"
#include "economy/achievements/QuestSaveData.h"
#include "economy/boosts/BoostSaveData.h"
#include "economy/facilities/FacilitySaveData.h"
#include "economy/story/PlinkBuildingType.h"
#include "foundation/numbers/PlinkNumber.h"
#include "player_data/account/RecordMap.h"
#include "player_data/account/SocialNetworkEnum.h"
#include "player_data/account/UserBuildingsData.h"
#include "player_data/account/UserId.h"
#include "player_data/account/UserTroopsData.h"
#include "player_data/cloud/EnumUserStructure.h"
#include "player_data/preferences/PreferenceItems.h"
#include "player_data/saves/SaveFileType.h"

#include <map>

namespace plink {

struct AchievementsData;
struct DailyAchievementsData;

// Everything about one player, in memory. UserAccountManager owns the live record: read its fields freely, and change
// them through the manager, which sees to the saving. Other records stand for an account as the cloud holds it. A copy
// shares the building and troop records with the one that it was made from.
class UserData {
public:
    bool m_IsReady = false;
    double m_LastUpdatedTimestamp = 0.0; // Unix seconds; only a record read from the cloud has it
    std::string m_UniqueUserID = kNoId;
    std::string m_UserName = "New User";
    int m_Level = 1; // of the HQ
    int m_Exp = 0;
    PlinkNumber m_Rudar;
    int m_Gems = 0;
    int m_SeasonalCurrency = 0; // of the current season
    int m_AvailablePrestigeCurrency = 0;
    int m_LifetimePrestigeCurrency = 0;
    std::array<int, kStoredFacilityCount> m_FacilitiesPrestigeLevel{};
    PlinkNumber m_LastUpdatedPassiveRate;
    int m_TotalBuildingPlaced = 0;
    int m_TotalBuildingBought = 0;
    int m_TotalTroopPlaced = 0;
    int m_TotalTroopBought = 0;
    int m_TutorialState = 0;
    std::string m_Udid; // the device that the account belongs to
    SocialNetworkEnum m_SocialType = SocialNetworkEnum::NONE;
    std::string m_SocialId;
    std::vector<FacilitySaveData> m_AllFacilityData; // in the order of the settings' facilities
    std::vector<BoostSaveData> m_AllBoostData;       // in the order of BoostType
    UserBuildingsData m_AllBuildingData;
    UserTroopsData m_AllTroopData;
    RecordMap<AchievementsSaveData> m_AllAchievementsData;
    RecordMap<DailyAchievementsSaveData> m_AllDailyAchievementsData;
    RecordMap<QuestSaveData> m_AllQuestsData;
    std::vector<std::string> m_CurrentActiveQuests; // a quest id per slot; empty for a free slot
    std::vector<int> m_CurrentActiveStoryQuests;    // a stage per story slot
    int m_SelectedIslandSkin = -1;                  // -1 until one is chosen
    std::vector<int> m_IslandSkinUnlocks;           // 0 for a locked skin
    int m_SelectedIslandHeadSkin = -1;
    std::vector<int> m_IslandHeadSkinUnlocks;

    // Makes it a fresh account that is not ready. The selected skins and the last-updated time stay.
    void Reset();
    // Takes the values of the user file from another record, and stores them on the device.
    void CopyUserData(const UserData& cloudData);
    // Fills it from the device, all but the ids and the social link, and makes it ready.
    void UpdateFromLocal();
    void SetSocialLogin(SocialNetworkEnum socialType, std::string socialId);

    // Null when there is none.
    FacilitySaveData* GetFacilitySaveData(std::string_view facName);
    const FacilitySaveData* GetFacilitySaveData(std::string_view facName) const;
    // Adds a record without completions when there is none.
    QuestSaveData& GetQuestSaveData(std::string_view questID);
    // Both copy the progress into its record here, which is added when there is none.
    void StoreAchievement(const AchievementsData& data);
    void StoreDailyAchievement(const DailyAchievementsData& data);

    // These note a changed field of the account's database records. Nothing sends the notes: the user record is
    // written whole (see UserStructure).
    void UpdateUserStructure(EnumUserStructure key, int value) { m_PendingUserFields[key] = value; }
    void UpdateFacilitiesStructure(const std::string& facName, int level) { m_PendingFacilityLevels[facName] = level; }

    // --- Counts. An item in the inventory is owned but not placed.

    int GetNumberOfBuildingsOwned() const;
    int GetNumberOfTroopsOwned() const;
    int GetNumberOfGemBuildingsOwned() const;
    int GetNumberOfGemTroopsOwned() const;
    int GetNumberOfVaziStorageOwned() const;
    int GetNumberOfTowersOwned() const;
    int GetNumberOfTrees(PlinkBuildingType whichType) const;
    int GetSpecificBuildingPlacedCount(std::string_view techName) const;
    int GetSpecificTroopPlacedCount(std::string_view techName) const;
    int GetSpecificBuildingOwnedCount(std::string_view techName) const;
    int GetSpecificTroopOwnedCount(std::string_view techName) const;

    // --- The local save (saves/UserData_LocalSave.cpp)

    // What saving USER does to the stored last-updated time, from which offline earnings are counted.
    enum class LastUpdated { Stamp, Keep };
    // Not for the two calendars, which store their values themselves.
    void Save(SaveFileType fileType, LastUpdated lastUpdated = LastUpdated::Stamp) const;
    // The values of USER, with the name, the seasonal currency and the four totals.
    void SaveData_User() const;

    // --- The texts of the cloud save (saves/UserData_CloudWriters.cpp)

    std::string GetDataForServer(SaveFileType fileType) const;
    // Names this device, whatever m_Udid holds.
    std::string GetUserDataForServer() const;
    std::string GetTroopDataForServer() const;
    std::string GetBuildingDataForServer() const;
    std::string GetFacilityDataForServer() const;
    std::string GetBoostDataForServer() const;
    std::string GetAchievementsDataForServer() const;
    std::string GetDailyAchievementsDataForServer() const;
    std::string GetCalendarDataForServer() const;
    std::string GetQuestDataForServer() const;
    std::string GetSeasonalCurrencyDataForServer() const;
    std::string GetSeasonalCalendarDataForServer() const;
    std::string GetPrestigeCurrencyDataForServer() const;
    std::string GetIslandSkinDataForServer() const;
    std::string GetFacilitiesPrestigeLevelsForServer() const;
    std::string GetIslandHeadSkinDataForServer() const;

    // --- Their readers (saves/UserData_CloudReaders.cpp). Each stores what it reads on the device. At a field that
    // does not read, it stops, keeps what came before and returns false.

    bool LoadDataFromServer(SaveFileType fileType, std::string_view downloadData);
    // Another player's file only fills this record.
    bool LoadUserDataFromServer(std::string_view downloadData, bool isOtherPlayer);
    bool LoadTroopDataFromServer(std::string_view downloadData);
    bool LoadBuildingDataFromServer(std::string_view downloadData);
    bool LoadFacilityDataFromServer(std::string_view downloadData);
    bool LoadBoostDataFromServer(std::string_view downloadData);
    bool LoadAchievementsDataFromServer(std::string_view downloadData);
    bool LoadDailyAchievementsDataFromServer(std::string_view downloadData);
    bool LoadCalendarDataFromServer(std::string_view downloadData);
    bool LoadQuestDataFromServer(std::string_view downloadData);
    bool LoadSeasonalCurrencyDataFromServer(std::string_view downloadData);
    bool LoadSeasonalCalendarDataFromServer(std::string_view downloadData);
    bool LoadPrestigeCurrencyDataFromServer(std::string_view downloadData);
    bool LoadIslandSkinDataFromServer(std::string_view downloadData);
    bool LoadFacilitiesPrestigeLevelDataFromServer(std::string_view downloadData);
    bool LoadIslandHeadSkinDataFromServer(std::string_view downloadData);

private:
    std::map<EnumUserStructure, int> m_PendingUserFields;
    std::map<std::string, int> m_PendingFacilityLevels;
};

} // namespace plink
