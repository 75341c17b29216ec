#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/utilities/EnumNames.h"
#include "player_data/account/RecoverUserData.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "player_data/cloud/UserStructure.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

namespace plink {

using enum SaveFileType;

namespace {

constexpr float kPollSeconds = 2.0f;
// A kind that cannot be read this often in a row, with the waits doubling from two seconds, about a minute in all,
// ends the recovery: a kind left empty would have its next upload destroy the cloud's good copy.
constexpr int kReadTries = 6;

constexpr std::array kRecoveryOrder{BUILDINGS,
                                    FACILITIES,
                                    TROOPS,
                                    BOOST,
                                    ACHIEVEMENTS,
                                    DAILYACHIEVEMENTS,
                                    CALENDAR,
                                    QUEST,
                                    SEASONAL_CURRENCY,
                                    SEASONAL_CALENDAR,
                                    PRESTIGE_CURRENCY,
                                    ISLAND_CUSTOMIZATION,
                                    ISLAND_HEAD_CUSTOMIZATION,
                                    PRESTIGE_FAC_LEVEL};
static_assert(kRecoveryOrder.size() + 1 == kSaveFileTypeCount, "every kind but the user file");

// The kinds whose writer can write an empty text: a player without any of their records. Every other writer writes at
// least a separator or a number, so a found object of theirs that is empty was cut short on its way.
bool CanBeWrittenEmpty(SaveFileType kind) {
    return kind == FACILITIES || kind == BOOST || kind == ACHIEVEMENTS || kind == DAILYACHIEVEMENTS;
}

} // namespace

void UserAccountManager::Recover(std::string userId, const UserData* cloudUserData) {
    GlobalEvents::SendRecoveryStartEvent();
    m_IsRecoveryInProgress = true;
    // Reading the daily achievements announces the achievement data again, which must not start a second set-up.
    m_InputsReceived.reset(kBuildingData).reset(kTroopData);

    PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    std::string accessToken = preferences.GetFBAccessToken();
    const int accessTokenExpiry = preferences.GetFBAccessTokenExpiry();
    WipeAccount();
    preferences.SetRecoveryModeStatus(RecoveryModeEnum::START);

    m_RecoverSteps.clear();
    if (cloudUserData) {
        // The login that led to this account stays valid.
        if (!accessToken.empty())
            preferences.SetFBAccessToken(std::move(accessToken), accessTokenExpiry);
        m_UserData.m_UniqueUserID = IsRealId(cloudUserData->m_UniqueUserID) ? cloudUserData->m_UniqueUserID : userId;
        m_UserData.CopyUserData(*cloudUserData);
    } else {
        m_RecoverSteps.push_back({.fileType = USER, .userId = userId});
    }
    for (const SaveFileType kind : kRecoveryOrder)
        m_RecoverSteps.push_back({.fileType = kind, .userId = userId});
    m_RecoverIndex = 0;
    m_WaitTimer = kPollSeconds;
}

void UserAccountManager::StartRecoveryInUpdate() {
    if (m_RecoverIndex == m_RecoverSteps.size()) {
        FinishRecovery();
        return;
    }
    m_WaitTimer -= Time::Delta();
    if (m_WaitTimer > 0.0f)
        return;
    if (IsRecoverDone(m_RecoverSteps[m_RecoverIndex]))
        Logging::Log("Move to next: " + std::to_string(m_RecoverIndex++));
    else
        m_WaitTimer = kPollSeconds;
}

bool UserAccountManager::IsRecoverDone(RecoverStep& step) {
    if (step.status == RecoverStep::Status::NotStarted) {
        step.status = RecoverStep::Status::Requested;
        GlobalEvents::SendRecoveryProcessEvent(static_cast<int>(m_RecoverIndex) + 1,
                                               static_cast<int>(m_RecoverSteps.size()));
        DownloadStep(step);
    }
    return step.status == RecoverStep::Status::Done;
}

void UserAccountManager::DownloadStep(const RecoverStep& step) {
    const bool isOutOfSeason = step.fileType == SEASONAL_CURRENCY &&
                               Global_GameSettings::Instance()->m_CurrentSeason == CurrentSeason::DEFAULT;
    if (step.fileType == USER && !IsRealId(step.userId)) {
        Logging::Log("UserId from recovery is invalid. Auto-create new user.");
        AbandonRecovery();
    } else if (isOutOfSeason) {
        HandleStepDownloaded({.status = CloudStatus::Missing});
    } else {
        Connection::Instance()->GetObject(Connection::GetServerFilename(step.fileType, step.userId),
                                          {this, &UserAccountManager::HandleStepDownloaded});
    }
}

void UserAccountManager::HandleStepDownloaded(const CloudRead& file) {
    if (!m_IsRecoveryInProgress || m_RecoverIndex == m_RecoverSteps.size())
        return;
    RecoverStep& step = m_RecoverSteps[m_RecoverIndex];
    // An answer that cannot be read is no more "nothing there" than one that never came.
    if (file.IsFailed() || !ReadRecoveredKind(step, file))
        return RetryRecoverStep(step, file.IsFailed() && !Connection::Instance()->IsInternetConnected());
    if (m_IsRecoveryInProgress)
        step.status = RecoverStep::Status::Done;
}

bool UserAccountManager::ReadRecoveredKind(const RecoverStep& step, const CloudRead& file) {
    if (step.fileType == USER)
        return LoadRecoveredUser(step.userId, file);
    const std::string_view text = file.text;
    if (text.empty() && !file.IsMissing() && !CanBeWrittenEmpty(step.fileType)) {
        Logging::LogWarning("[StartRecovery] " + NameOf(step.fileType) + " was found empty.");
        return false;
    }
    // What a missing object leaves, or an empty kind: it keeps its values of a new player.
    if (text.empty() && step.fileType != SEASONAL_CURRENCY)
        return true;
    // The item readers add to what the record holds, and a try before may have left a part.
    if (step.fileType == BUILDINGS)
        m_UserData.m_AllBuildingData.Reset();
    if (step.fileType == TROOPS)
        m_UserData.m_AllTroopData.Reset();
    if (m_UserData.LoadDataFromServer(step.fileType, text))
        return true;
    Logging::LogWarning("[StartRecovery] " + NameOf(step.fileType) + " could not be read whole.");
    return false;
}

// Offline, a read is refused without asking the cloud, so that counts as no try.
void UserAccountManager::RetryRecoverStep(RecoverStep& step, bool isOffline) {
    step.status = RecoverStep::Status::NotStarted;
    if (isOffline) {
        m_WaitTimer = kPollSeconds;
        return;
    }
    m_WaitTimer = step.retries.Fail();
    if (step.retries.Failures() < kReadTries)
        return;
    Logging::LogError("[StartRecovery] " + NameOf(step.fileType) + " cannot be read. The recovery stops.");
    AbandonRecovery();
}

bool UserAccountManager::LoadRecoveredUser(const std::string& userId, const CloudRead& file) {
    const std::string_view text = file.text;
    // Only a missing user file means that the account is not there; an empty one that was found was cut short.
    if (text.empty() && !file.IsMissing())
        return false;
    if (text.empty()) {
        Logging::Log("[StartRecovery] GetUser NOT FOUND! Creating new account..");
        AbandonRecovery();
        return true;
    }
    m_UserData.m_UniqueUserID = userId;
    if (!m_UserData.LoadUserDataFromServer(text, false))
        return false;
    if (!m_UserData.m_Udid.empty() && m_UserData.m_Udid != m_CachedDeviceUniqueID) {
        Logging::Log("[Recover User] UDID doesn't match with stored data! Generating new account...");
        AbandonRecovery();
    }
    return true;
}

void UserAccountManager::AbandonRecovery() {
    m_IsRecoveryInProgress = false;
    RecoverUserData::Set(kNoId, std::nullopt, false);
    // The wipe takes the recovery's status along, and whatever it had stored of the other account.
    WipeAccount();
    CreateNewUser();
}

void UserAccountManager::FinishRecovery() {
    m_IsRecoveryInProgress = false;
    RecoverUserData::Set(kNoId, std::nullopt, false);

    ConfirmAccount(GetUID());
    PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    preferences.SetSocialLogin(m_UserData.m_SocialType, m_UserData.m_SocialId);
    preferences.SetRecoveryModeStatus(RecoveryModeEnum::ENDED);
    m_UserData.UpdateFromLocal();

    // A copy, and without the shared item records: each upload is read back into it.
    m_LastSaveUserData = m_UserData;
    m_LastSaveUserData.m_AllBuildingData.Reset();
    m_LastSaveUserData.m_AllTroopData.Reset();
    m_LastSaveUserDataReady = true;

    const auto logResult = [](bool isSuccess) {
        Logging::Log(isSuccess ? "Inserted user structure successfully" : "Insert user structure FAIL!");
    };
    Connection::Instance()->InsertData(PlinkTable::TableEnum::USER, GetUID(), UserStructure(m_UserData),
                                       {this, logResult});

    GlobalEvents::SendPlayerDataLoaded(m_UserData);
    Logging::Log("[StartRecovery] ---- ENDS!");
}

} // namespace plink
