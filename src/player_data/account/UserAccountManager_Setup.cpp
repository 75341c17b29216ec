/*
 * Brings the account manager from its start to a loaded record, and clears that record when
 * another account takes its place. ReceiveInput collects the start-up inputs in whatever order
 * they come and runs the set-up as soon as CanStartSetup allows it. The set-up then recovers an
 * account handed over to it, creates a new user or loads the stored one. The last two share
 * LoadRecordFromDevice and then announce the loaded data, while a recovery goes on over the
 * following frames.
 */
#include "economy/achievements/AchievementsDataManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/startup/SceneNames.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "player_data/account/RecoverUserData.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreference.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "player_data/saves/LoadingSavingInterface.h"
#include "player_data/saves/SaveText.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

#include <fmt/format.h>

namespace plink {

void UserAccountManager::Initialise() {
    Logging::Log("[UserAccountManager] Initialise");
    ReportDuplicate();
    // Before anything has started, since the last start-up input may arrive before this manager's own start.
    m_CachedDeviceUniqueID = Platform::GetDevice().Id();
}

void UserAccountManager::OnEnable() {
    RegisterInstance();
    ConnectEvents(true);
}

void UserAccountManager::OnDisable() {
    // After a long absence the reload comes first, and the next scene pays for the time since the last save.
    SaveMarkedKinds(UserData::LastUpdated::Keep);
    ConnectEvents(false);
}

// One list serves both directions, so an event added here is also removed again.
void UserAccountManager::ConnectEvents(bool connect) {
    const auto link = [&](auto& event, auto handler) {
        if (connect)
            event.Add(this, handler);
        else
            event.Remove(this, handler);
    };
    using Self = UserAccountManager;
    link(GlobalEvents::OnConnectionInit, &Self::OnConnectionInitReceived);
    link(GlobalEvents::OnBuildingUnlockedDataLoaded, &Self::OnBuildingDataReceived);
    link(GlobalEvents::OnTroopUnlockedDataLoaded, &Self::OnTroopDataReceived);
    link(GlobalEvents::OnCalendarDataLoaded, &Self::OnCalendarDataReceived);
    link(GlobalEvents::OnAchievementsDataLoaded, &Self::OnAchievementsDataReceived);
    link(GlobalEvents::OnCloudDatabaseInitLoaded, &Self::OnCloudDatabaseInitReceived);
    link(GlobalEvents::OnLoadSceneDataComplete, &Self::OnSceneLoadedAndReady);
    link(GlobalEvents::OnCollectCalendarReward, &Self::OnCollectCalendarRewardReceived);
    link(GlobalEvents::OnCollectSeasonalCalendarReward, &Self::OnCollectSeasonalCalendarRewardReceived);
    link(GlobalEvents::OnPlayerDataLoaded, &Self::PopulateQuests);
    link(GlobalEvents::OnHQLevelChanged, &Self::Analytics_UpdateHQLevel);
    link(GlobalEvents::OnPrestigeEvent, &Self::HandlePrestigeEvent);
    // Without preferences there is no flush to hook into, and marked kinds are then not stored by
    // this path.
    if (PlayerPreferenceInterface::HasInstance())
        link(PlayerPreferenceInterface::Instance()->OnBeforeFlush, &Self::HandleBeforeFlush);
}

void UserAccountManager::OnStart() {
    CountLogin();
}

// A login day is told by the day of the month alone, and the monthly count grows with every start.
void UserAccountManager::CountLogin() {
    const CivilTime today = Clock::LocalNow();
    if (PlayerPreference::GetLoginDay() != today.day) {
        const int totalLogins = PlayerPreference::GetTotalLoginCount() + 1;
        PlayerPreference::SetTotalLoginCount(totalLogins);
        PlayerPreference::SetLoginDay(today.day);
        Halyard_AnalyticsInterface::TotalLogin(totalLogins);
        // The taps counted so far belong to the earlier login day, so they are reported before the
        // count is cleared.
        Halyard_AnalyticsInterface::TapsPerDay(PlayerPreference::GetTapsToday());
        PlayerPreference::SetTapsToday(0);
    }

    // Compared before the stored month is overwritten below. A count of 7 becomes 8 within the
    // month, and starts again at 1 in another.
    const bool isSameMonth = PlayerPreference::GetLoginMonth() == today.month;
    const int monthlyLogins = isSameMonth ? PlayerPreference::GetMonthlyLoginCount() + 1 : 1;
    PlayerPreference::SetMonthlyLoginCount(monthlyLogins);
    PlayerPreference::SetLoginMonth(today.month);
    Halyard_AnalyticsInterface::MonthlyLogin(monthlyLogins);
}

void UserAccountManager::ReceiveInput(Input input, std::string_view handlerName) {
    // Set before the test, so the input that completes the set starts the set-up itself. The
    // handler's name serves the log alone.
    m_InputsReceived.set(input);
    if (!CanStartSetup())
        return;
    Logging::Log("Ready to setup!");
    Logging::Log(fmt::format("[{}] Setup User Data", handlerName));
    SetupUserData();
}

void UserAccountManager::SetupUserData() {
    // The set-up can run again in play, and then reads back what it writes here.
    SaveMarkedKinds(UserData::LastUpdated::Keep);

    if (const RecoverUserData& handOver = RecoverUserData::Get();
        handOver.staticIsRecoverOn && handOver.staticUserData) {
        Logging::Log("[SetupUserData] static Recover data is ON.");
        // The hand-over stays on until FinishRecovery or AbandonRecovery clears it, so a set-up
        // that runs before then begins the recovery from its first step again.
        Recover(handOver.staticUserId, &*handOver.staticUserData);
        return;
    }

    const PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    // First, because half a recovered account has no id yet and would pass for a device without an account.
    if (preferences.GetRecoveryModeStatus() == RecoveryModeEnum::START) {
        // The status START is still stored only if a recovery was cut off before its end. Its
        // partial data is wiped before the new user is made.
        WipeAccount();
        CreateNewUser();
    } else if (!preferences.IsUserIDLocallyStored() && !preferences.IsPlayerTempAccount()) {
        // A temporary account has a record but no id yet. It is kept out of this branch, or each
        // start before its verification would create a new user over it.
        Logging::Log("PLAYER PREF USER ID: " + preferences.GetPlayerUserID());
        CreateNewUser();
    } else if (CheckNeedRecovery()) {
        Logging::Log("[SetupUserData] Your env was different, your preferences have been deleted and you are playing a "
                     "new account.");
        // CheckNeedRecovery has already wiped the device, so no second wipe is needed here.
        CreateNewUser();
    } else {
        LoadStoredUser();
    }
}

// A user id means nothing in another environment, so a change of environment wipes the device.
bool UserAccountManager::CheckNeedRecovery() {
    // More than a test: it wipes the account on a change and stores the current environment in
    // either case.
    PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    const eHost env = Connection::Instance()->env;
    const std::optional<eHost> lastEnv = ParseEnum<eHost>(preferences.GetLastEnv());
    // A last environment that is absent or cannot be parsed counts as unchanged, so a first start
    // wipes nothing.
    const bool hasChanged = lastEnv && *lastEnv != env;
    if (hasChanged) {
        WipeAccount();
        Logging::Log("[SetupUserData] ENV IS DIFFERENT FROM PREVIOUS SAVED ENV! FORCING RECOVER ACCOUNT, SO THAT "
                     "USERID WILL ALWAYS BE CORRECT!");
    }
    // Has to follow the wipe, which deletes the preferences and would take this value along.
    preferences.SetLastEnv(env);
    return hasChanged;
}

void UserAccountManager::DeleteAllData() {
    // Otherwise the next save would write the kinds marked for the old account back to the emptied
    // device.
    m_LocalSaveDict.reset();
    PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    // The files go in the same commit as the preferences.
    preferences.DeleteAllData();
    LoadingSavingInterface::DeleteBuildingData();
    LoadingSavingInterface::DeleteTroopData();

    // These hold copies of what was stored.
    if (Connection::HasInstance())
        Connection::Instance()->ResetCloudSaves();
    if (AchievementsDataManager::HasInstance()) {
        AchievementsDataManager& achievements = *AchievementsDataManager::Instance();
        // Loading again from the emptied store replaces the old account's values in memory.
        achievements.LoadAchievementsData();
        achievements.LoadDailyAchievementsData();
        achievements.LoadQuestData();
    }
}

// Makes room for another account, on the device and in memory. The player's consent outlasts the account.
void UserAccountManager::WipeAccount() {
    // Whatever else should survive has to be read by the caller beforehand and set again
    // afterwards, as Recover does with the access token.
    PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    const bool isPrivacyPolicyRead = preferences.GetPrivacyPolicyRead();
    m_UserData.Reset();
    m_LastSaveUserData.Reset();
    ResetCloudState();
    DeleteAllData();
    preferences.SetPrivacyPolicyRead(isPrivacyPolicyRead);
}

// Shared by a wipe and a reboot. It touches only the manager's own flags and drops a waiting
// account step; stored preferences such as the offline mode stay. With m_LastSaveUserDataReady
// off, the regular uploads rest until the account has been settled again.
void UserAccountManager::ResetCloudState() {
    m_LastSaveUserDataReady = false;
    m_IsPermanentlyOffline = false;
    m_IsSaveUdid = false;
    m_DueAccountStep = nullptr;
    m_IsVerificationStarted = false;
    m_IsDrawingUserId = false;
    m_IsCheckingOwner = false;
}

void UserAccountManager::Reboot() {
    // Must come first, because SaveMarkedKinds does nothing once the record is no longer ready.
    // The time of the last update is kept, so the time away still counts.
    SaveMarkedKinds(UserData::LastUpdated::Keep);
    m_UserData.m_IsReady = false;
    // The inputs are forgotten, so they have to be received anew for the next set-up.
    m_InputsReceived.reset();
    ResetCloudState();
}

// Does not clear an old record itself; callers that replace an account run WipeAccount first. The
// verification comes last, when the empty record is already loaded and announced.
void UserAccountManager::CreateNewUser() {
    GlobalEvents::SendChangeLoadingTextEvent("Creating new account ...");
    PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    // Lets the next start load this account as a stored one, although it may still have no id.
    preferences.SetIsPlayerTempAccount(true);
    preferences.SetIsPermanentOfflineMode(false);
    preferences.SetLastUpdatedTimeStamp(CurrentTimeText());
    preferences.SetTotalBuildingPlacedCount(0);
    preferences.SetTotalBuildingBoughtCount(0);
    preferences.SetTotalTroopPlacedCount(0);
    preferences.SetTotalTroopBoughtCount(0);
    PlayerPreference::SetTutorialStarted(0);
    m_UserData.m_UniqueUserID = kNoId;
    // A new player starts empty. Items found here are of an account whose preferences are lost, and stay its own.
    LoadingSavingInterface::SetAsideLeftovers();
    LoadRecordFromDevice();

    GlobalEvents::SendChangeLoadingTextEvent("Preparing to load ...");
    GlobalEvents::SendPlayerDataLoaded(m_UserData);
    Halyard_AnalyticsInterface::NewUser();
    Logging::Log("[CreateNewUser] Verify Account");
    VerifyAccountByUdid();
}

void UserAccountManager::LoadStoredUser() {
    const PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    const std::string& storedId = preferences.GetPlayerUserID();
    Logging::Log("EXISTING PLAYER PREF USER ID: " + storedId);
    // A stored text that is no real id is not taken over, so the account goes on as one without an
    // id.
    m_UserData.m_UniqueUserID = IsRealId(storedId) ? storedId : kNoId;
    LoadRecordFromDevice();

    if (IsNeedVerification()) {
        Logging::Log("[SetupUserData] Player exists but still need verification. Verify Account");
        VerifyAccountByUdid();
    } else {
        m_IsPermanentlyOffline = preferences.GetIsPermanentOfflineMode();
        // A device link that was never confirmed is asked for again, unless the account is
        // permanently offline. CheckSaveToCloud acts on the flag once the network and the cloud
        // are there.
        m_IsSaveUdid = !m_IsPermanentlyOffline && !preferences.GetIsUdidSaved();
        CheckAccountOwner();
    }
    // Sent on both paths right after the cloud step was begun, without testing its outcome here.
    GlobalEvents::SendPlayerDataLoaded(m_UserData);
}

void UserAccountManager::LoadRecordFromDevice() {
    const PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    m_UserData.m_Udid = m_CachedDeviceUniqueID;
    // A damaged link could not be saved to the cloud, and leads nowhere.
    const std::string& socialId = preferences.GetSocialLoginId();
    // A link that does not pass is replaced by an empty one, so the record does not keep an
    // earlier value.
    if (IsSaveField(socialId))
        m_UserData.SetSocialLogin(preferences.GetSocialLoginType(), socialId);
    else
        m_UserData.SetSocialLogin(SocialNetworkEnum::NONE, "");
    m_UserData.UpdateFromLocal();
}

void UserAccountManager::OnSceneLoadedAndReady() {
    // The main scene is made active first, so the listeners of both events below run with it as
    // the active scene.
    Scenes::SetActiveScene(kMainSceneName);
    Logging::Log("**** Setup building and troops...");
    GlobalEvents::SendRepopulateAllBuildings();
    GlobalEvents::SendRepopulateAllTroops();
}

} // namespace plink
