#pragma once

#include "economy/boosts/BoostType.h"
#include "economy/rewards/RewardTypeEnum.h"
#include "foundation/Singleton.h"
#include "player_data/account/RecoverStep.h"
#include "player_data/account/UserData.h"
#include "player_data/cloud/BackOff.h"
#include "player_data/cloud/IntervalCloudSave.h"

#include <bitset>
#include <optional>

namespace plink {

class UI_ChooseAccount;
struct AchievementsData;
struct CalendarData;
struct CloudRead;
struct DailyAchievementsData;
struct QuestData;

// The player's state, and the only way to change it. Every setter changes the record and marks the kinds of save that
// hold the value; marked kinds are written to the device before the frame ends and uploaded a little later. Setters
// raise no event unless they say so, and check no balance: callers test what the player can afford.
//
// The record is usable once IsUserDataReady() or after OnPlayerDataLoaded. The class is split by concern over the files
// UserAccountManager_*.cpp; the prestige, the quests and the granting of rewards are with the economy.
class UserAccountManager : public Singleton<UserAccountManager> {
public:
    UserData m_UserData;
    // The user file as the cloud last received it, once m_LastSaveUserDataReady. Nothing is uploaded before that.
    UserData m_LastSaveUserData;
    bool m_LastSaveUserDataReady = false;
    // The account has moved to another device, and this one uploads nothing any more.
    bool m_IsPermanentlyOffline = false;
    std::string m_CachedDeviceUniqueID;
    bool m_UseNewFacilityCacheCode = false;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDisable() override;

    bool IsUserDataReady() const { return m_UserData.m_IsReady; }
    // "-1" until the account has an id.
    const std::string& GetUID() const { return m_UserData.m_UniqueUserID; }
    // Shows the name and raises OnNameChanged.
    void UpdateUserName(std::string newName);

    // --- Currencies. Incrementing and decrementing raise the currency's event.

    PlinkNumber GetRudar() const { return m_UserData.m_Rudar; }
    void SetRudar(PlinkNumber newRudar);
    PlinkNumber GetLastUpdatedPassiveRate() const { return m_UserData.m_LastUpdatedPassiveRate; }
    // Marks nothing: the rate travels with the next save of USER.
    void SetLastUpdatedPassiveRate(PlinkNumber newRate) { m_UserData.m_LastUpdatedPassiveRate = newRate; }

    int GetGems() const { return m_UserData.m_Gems; }
    void SetGems(int newGems);
    void IncrementGems(int amount);
    void DecrementGems(int amount);

    int GetSeasonalCurrency() const { return m_UserData.m_SeasonalCurrency; }
    void SetSeasonalCurrency(int amount);
    void IncrementSeasonalCurrency(int amount);
    void DecrementSeasonalCurrency(int amount);

    int GetAvailablePrestigeCurrency() const { return m_UserData.m_AvailablePrestigeCurrency; }
    int GetLifetimePrestigeCurrency() const { return m_UserData.m_LifetimePrestigeCurrency; }
    void SetAvailablePrestigeCurrency(int amount);
    void SetLifetimePrestigeCurrency(int amount);
    // Adds to the lifetime amount too; decrementing leaves that alone.
    void IncrementPrestigeCurrency(int amount);
    void DecrementPrestigeCurrency(int amount);

    // --- Levels and skins. An index outside its list reads as 0, and writing to it is an error.

    int GetHQLevel() const { return m_UserData.m_Level; }
    void SetHQLevel(int level);
    int GetTotalFacilitylevel() const;
    void SetFacilityLevel(int level, int index);
    int GetFacilityPrestigeLevel(int whichFac) const;
    void SetFacilityPrestigeLevel(int whichFac, int newLevel);
    int GetBoostLevel(BoostType type) const;
    // Raises OnBoostUpdated.
    void SetBoostLevel(BoostType type, int newLevel);

    // -1 until one has been chosen. Skin 0 is always unlocked.
    int GetSelectedIslandSkin() const { return m_UserData.m_SelectedIslandSkin; }
    void SetSelectedIslandSkin(int whichSkin);
    int GetIslandSkinUnlocked(int index) const;
    void SetIslandSkinUnlocked(int index, int value);
    int GetSelectedIslandHeadSkin() const { return m_UserData.m_SelectedIslandHeadSkin; }
    void SetSelectedIslandHeadSkin(int whichSkin);
    int GetIslandHeadSkinUnlocked(int index) const;
    void SetIslandHeadSkinUnlocked(int index, int value);

    // --- Buildings and troops

    int GetTotalBuildingPlaced() const { return m_UserData.m_TotalBuildingPlaced; }
    int GetTotalBuildingBought() const { return m_UserData.m_TotalBuildingBought; }
    void SetTotalBuildingPlaced(int total);
    void SetTotalBuildingBought(int total);
    void AddOwnedBuilding(std::string_view techName);
    void RemoveOwnedBuilding(std::string_view techName);
    // The record is shared, not copied; one that is not placed is an item of the inventory.
    void AddPlacedBuilding(std::shared_ptr<BuildingCreatedData> bData);
    void RemovePlacedBuildingData(const std::shared_ptr<BuildingCreatedData>& bData);

    int GetTotalTroopPlaced() const { return m_UserData.m_TotalTroopPlaced; }
    int GetTotalTroopBought() const { return m_UserData.m_TotalTroopBought; }
    void SetTotalTroopPlaced(int total);
    void SetTotalTroopBought(int total);
    void AddOwnedTroop(std::string_view techName);
    void AddPlacedTroop(std::shared_ptr<TroopCreatedData> tData);

    // --- Progress. Collecting a reward is uploaded within seconds, mere progress within minutes.

    void SaveAchievement(const AchievementsData& data, bool isCollectReward);
    void SaveDailyAchievement(const DailyAchievementsData& data, bool isCollectReward);
    // Counts one more completion.
    void SaveQuestUpdated(const QuestData& data);

    // --- Quests, rewards and the prestige

    // Fills the free quest slots.
    void PopulateQuests(UserData& myData);
    // Whether the last refill put a new quest into that slot.
    bool HasQuestChanged(int index) const;
    void SetQuestChanged(int index, bool value);
    // False when nothing was granted.
    bool GetReward(RewardTypeEnum type, int amount, const std::string& technicalName);
    // Whether GetReward would grant it now. A full balance is told to the player.
    bool CanGetReward(RewardTypeEnum type, int amount, const std::string& technicalName);
    void OnCollectCalendarRewardReceived(const CalendarData& data, const std::string& shortDate);
    void OnCollectSeasonalCalendarRewardReceived(const CalendarData& data, const std::string& shortDate);
    // Turns what is left of past seasons' currencies into Rudar.
    void ConvertSeasonalCurrencyToRudar();
    // The Sparks that a prestige would bring now; -1 below the required HQ level.
    int CalculatePrestigeCurrencyEarned() const;
    void HandlePrestigeEvent();

    // --- Saving, for code that changes the record's lists itself

    // Written to the device before this frame ends.
    void TriggerLocalSaveNow(SaveFileType saveType);
    // Uploaded once the kind has been left alone for a few seconds.
    void TriggerCloudSaveNow(SaveFileType saveType);
    // Uploaded within a few minutes. Only for USER, ACHIEVEMENTS and DAILYACHIEVEMENTS.
    void TriggerCloudSaveDeferred(SaveFileType saveType);
    void SetPauseCloudSave(bool isPause) { m_PauseCloudSave = isPause; }
    void TriggerSaveCloudLinkUdidWithUserId() { m_IsSaveUdid = true; }
    void UploadUserData(const std::string& uid, std::string text, bool isSetLastSaved);

    // --- The account

    // True until the cloud knows this account as this device's.
    bool IsNeedVerification() const;
    // Asks the cloud whose device this is, as soon as it can be reached and until it answers.
    void VerifyAccountByUdid();
    // Keeps the local progress under a new user id, which it has once the cloud has said that the id is free.
    void PlayerChooseCurrentAccount();
    // Keeps the local account under its stored user id.
    void DoubleConfirmCurrentAccount();
    void OpenChooseAccountPanel(const UserData& cloudData);
    static std::string GenerateUniqueUserID();
    void SetPermanentOffline(bool isOffline) { m_IsPermanentlyOffline = isOffline; }
    // Once the player is back on the island.
    void DisplayPermanentOfflineModeNotice();
    void ShowPermanentOfflineModeNotice();
    // NONE unlinks.
    void UserSocialLogin(SocialNetworkEnum type, const std::string& socialId);
    const std::string& GetCurrentUdid(bool /*isUseVendorIdentifier*/ = false) const { return m_CachedDeviceUniqueID; }
    static bool IsAdvertisingTrackingEnabled() { return false; }

    // Wipes the device and restores that account from the cloud over the next seconds; OnPlayerDataLoaded ends it.
    // Without its user file, the account must already belong to this device.
    void Recover(std::string userId, const UserData* cloudUserData);
    // Empties the preference store and deletes the item files. The record in memory stays as it is.
    void DeleteAllData();
    // Waits for the five start-up inputs again.
    void Reboot();

    // Opens a help panel, once per scene: 0 the HQ's, 1 facilities, 2 troops, 3 buildings, 4 the inventory.
    void TutorialSet(int tutorialIndex);

private:
    // What the set-up waits for.
    enum Input { kBuildingData, kTroopData, kCalendarData, kConnectionInit, kAchievementsData, kInputCount };
    using AccountStep = void (UserAccountManager::*)();

    // UserAccountManager_Setup.cpp
    void Initialise() override;
    void ConnectEvents(bool connect);
    void CountLogin();
    void OnBuildingDataReceived() { ReceiveInput(kBuildingData, "OnBuildingDataReceived"); }
    void OnTroopDataReceived() { ReceiveInput(kTroopData, "OnTroopDataReceived"); }
    void OnCalendarDataReceived() { ReceiveInput(kCalendarData, "OnCalendarDataReceived"); }
    void OnConnectionInitReceived() { ReceiveInput(kConnectionInit, "OnConnectionInitReceived"); }
    void OnAchievementsDataReceived() { ReceiveInput(kAchievementsData, "OnAchievementsDataReceived"); }
    void ReceiveInput(Input input, std::string_view handlerName);
    bool CanStartSetup() const { return m_InputsReceived.all(); }
    void SetupUserData();
    bool CheckNeedRecovery();
    void WipeAccount();
    void ResetCloudState();
    void CreateNewUser();
    void LoadStoredUser();
    void LoadRecordFromDevice();
    void OnSceneLoadedAndReady();

    // UserAccountManager_Saving.cpp
    void MarkChanged(std::initializer_list<SaveFileType> kinds);
    void MarkProgress(SaveFileType kind, bool isUrgent);
    void SaveMarkedKinds(UserData::LastUpdated lastUpdated);
    void HandleBeforeFlush();
    void Analytics_UpdateHQLevel();
    void UpdateHQAnalytics();
    void CheckSaveToCloud();
    void SaveDeviceLink();
    void HandleDeviceLinkSaved(bool isSuccess);
    void UploadChangedKinds();
    void UploadKind(SaveFileType kind);

    // UserAccountManager_Verification.cpp
    void OnCloudDatabaseInitReceived();
    void RunAccountStep(AccountStep step);
    void RetryAccountStep(AccountStep step);
    void UpdateAccountStep();
    void VerifyAndroidAndIDFA();
    void GetUdidFromCloudStorage(const std::string& udid);
    void HandleLinkedUserId(const std::string& linkedId);
    void DrawFreeUserId();
    void ConfirmAccount(std::string userId);
    void CheckAccountOwner();
    void FetchOwnUserFile() { GetLastUpdatedUserData(GetUID()); }
    void GetLastUpdatedUserData(const std::string& uid);
    void HandleLastUserFile(const CloudRead& file);

    // UserAccountManager_Recovery.cpp
    void StartRecoveryInUpdate();
    bool IsRecoverDone(RecoverStep& step);
    void DownloadStep(const RecoverStep& step);
    void HandleStepDownloaded(const CloudRead& file);
    // False for a text that cannot be read whole.
    bool ReadRecoveredKind(const RecoverStep& step, const CloudRead& file);
    void RetryRecoverStep(RecoverStep& step, bool isOffline);
    bool LoadRecoveredUser(const std::string& userId, const CloudRead& file);
    void AbandonRecovery();
    void FinishRecovery();

    // The steps of the prestige
    int PrestigeCurrencyCalculation();
    void PrestigePlayerHQ();
    void PrestigeFacilities();
    void PrestigeTroops();
    void PrestigeBuildings();
    void PrestigePlayerCurrency();

    std::bitset<kInputCount> m_InputsReceived;
    std::bitset<5> m_TutorialsOpened;
    std::array<bool, kActiveQuestSlots> m_QuestsChanged{};
    std::optional<float> m_TimeToHQAnalyticsUpdate;

    std::bitset<kSaveFileTypeCount> m_LocalSaveDict;
    std::array<IntervalCloudSave, 3> m_IntervalCloudSave{IntervalCloudSave(SaveFileType::USER),
                                                         IntervalCloudSave(SaveFileType::ACHIEVEMENTS),
                                                         IntervalCloudSave(SaveFileType::DAILYACHIEVEMENTS)};
    float m_CheckInternetConnectionCountdown = 0.0f;
    bool m_PauseCloudSave = false;
    bool m_IsSaveUdid = false;
    // The device link and the requests about the account are tried again less often the longer they fail.
    BackOff m_DeviceLinkBackOff{3.0f, 300.0f};

    // The request about the account that waits for the network, or for another try.
    AccountStep m_DueAccountStep = nullptr;
    float m_AccountStepCountdown = 0.0f;
    BackOff m_AccountStepBackOff{3.0f, 60.0f};
    bool m_IsVerificationStarted = false;
    bool m_IsDrawingUserId = false;
    bool m_IsCheckingOwner = false;
    Handle<UI_ChooseAccount> m_ChooseAccountPanel;

    std::vector<RecoverStep> m_RecoverSteps;
    std::size_t m_RecoverIndex = 0;
    float m_WaitTimer = 0.0f;
    bool m_IsRecoveryInProgress = false;
};

} // namespace plink
