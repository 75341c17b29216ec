#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/time/TimeUtility.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/account/UserId.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

#include <fmt/format.h>

// Which account belongs to this device. Only the cloud's own word that something is missing counts as "nothing there":
// after a failed request nothing is decided, and the step is tried again.
namespace plink {

namespace {

// User ids count seconds from eight hours after the Unix epoch.
constexpr double kUserIdEpochSeconds = 8 * 3600.0;

bool HasText(const CloudRead& read) {
    return read.IsFound() && !read.text.empty();
}

// No writer writes an empty user file or link, so a found one that is empty was cut short on its way: it is no more
// "nothing there" than an answer that never came.
bool IsCutToNothing(const CloudRead& read) {
    return read.IsFound() && read.text.empty();
}

// While the game is being reloaded nothing is asked, and the next scene begins anew.
void GetUserFile(const std::string& uid, Connection::ProcessDownloadData action) {
    if (Connection::HasInstance())
        Connection::Instance()->GetObject(Connection::GetServerFilename(SaveFileType::USER, uid), std::move(action));
}

} // namespace

// --- Steps that need the cloud

void UserAccountManager::RunAccountStep(AccountStep step) {
    m_AccountStepBackOff.Succeed();
    m_DueAccountStep = step;
    m_AccountStepCountdown = 0.0f;
    UpdateAccountStep();
}

void UserAccountManager::RetryAccountStep(AccountStep step) {
    m_DueAccountStep = step;
    m_AccountStepCountdown = m_AccountStepBackOff.Fail();
}

void UserAccountManager::UpdateAccountStep() {
    if (!m_DueAccountStep)
        return;
    m_AccountStepCountdown -= Time::Delta();
    if (m_AccountStepCountdown <= 0.0f && Connection::HasInstance() && Connection::Instance()->IsCloudAvailable())
        (this->*std::exchange(m_DueAccountStep, nullptr))();
}

// The set-up has left the verification, or the look at the last user file, waiting for this.
void UserAccountManager::OnCloudDatabaseInitReceived() {
    if (m_IsRecoveryInProgress)
        Logging::Log("[OnCloudDatabaseInitReceived] No verification during a recovery.");
    else if (IsUserDataReady())
        RunAccountStep(m_DueAccountStep);
}

// --- An account that the cloud does not know as this device's yet

bool UserAccountManager::IsNeedVerification() const {
    const PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    return !IsRealId(GetUID()) || preferences.IsPlayerTempAccount() || GetUID() != preferences.GetVerifiedAccount();
}

void UserAccountManager::VerifyAccountByUdid() {
    // Two runs side by side could give the account two ids.
    if (std::exchange(m_IsVerificationStarted, true))
        return;
    const Connection& connection = *Connection::Instance();
    if (!connection.IsInternetConnected())
        Logging::Log("[VerifyAccountByUdid] Can't verify account yet because there's no internet!");
    else if (!connection.IsCloudAvailable())
        Logging::Log("[VerifyAccountByUdid] Database is not ready yet! WHY???\?!!!!");
    RunAccountStep(&UserAccountManager::VerifyAndroidAndIDFA);
}

void UserAccountManager::VerifyAndroidAndIDFA() {
    const auto handleLink = [this](const CloudRead& link) {
        if (link.IsFailed())
            return RetryAccountStep(&UserAccountManager::VerifyAndroidAndIDFA);
        GlobalEvents::SendChangeLoadingTextEvent("Processing response ...");
        if (HasText(link))
            return HandleLinkedUserId(link.text);
        GlobalEvents::SendChangeLoadingTextEvent("Hmmm... Double-checking your account ...");
        GetUdidFromCloudStorage(m_CachedDeviceUniqueID);
    };
    Connection::Instance()->GetUdidData(m_CachedDeviceUniqueID, {this, handleLink});
}

// The object lists user ids joined by ":", of which the first counts.
void UserAccountManager::GetUdidFromCloudStorage(const std::string& udid) {
    const auto handleObject = [this](const CloudRead& object) {
        if (object.IsFailed() || IsCutToNothing(object))
            RetryAccountStep(&UserAccountManager::VerifyAndroidAndIDFA);
        else
            HandleLinkedUserId(HasText(object) ? object.text.substr(0, object.text.find(':')) : kNoId);
    };
    if (Connection::HasInstance())
        Connection::Instance()->GetUdidObject(udid + ".txt", {this, handleObject});
}

void UserAccountManager::HandleLinkedUserId(const std::string& linkedId) {
    if (!IsRealId(linkedId))
        return PlayerChooseCurrentAccount();
    // Links hold user ids only, so anything else is an answer that cannot be read. Taken for no link, it would have the
    // device drawn a new account and linked to it, away from the one in the cloud.
    if (!IsSafeSegment(linkedId) || !IsUserIdShape(linkedId))
        return RetryAccountStep(&UserAccountManager::VerifyAndroidAndIDFA);
    if (linkedId == PlayerPreferenceInterface::Instance()->GetPlayerUserID())
        return DoubleConfirmCurrentAccount();

    const auto offerAccount = [this, linkedId](const CloudRead& file) {
        if (file.IsFailed() || IsCutToNothing(file))
            return RetryAccountStep(&UserAccountManager::VerifyAndroidAndIDFA);
        if (!HasText(file))
            return PlayerChooseCurrentAccount();
        // An answer that cannot be read is asked again: the restore would take its values for the account's.
        UserData cloudData;
        cloudData.m_UniqueUserID = linkedId;
        if (!cloudData.LoadUserDataFromServer(file.text, true))
            return RetryAccountStep(&UserAccountManager::VerifyAndroidAndIDFA);
        OpenChooseAccountPanel(cloudData);
    };
    GetUserFile(linkedId, {this, offerAccount});
}

void UserAccountManager::PlayerChooseCurrentAccount() {
    if (!std::exchange(m_IsDrawingUserId, true))
        RunAccountStep(&UserAccountManager::DrawFreeUserId);
}

void UserAccountManager::DrawFreeUserId() {
    const std::string userId = GenerateUniqueUserID();
    const auto takeIfFree = [this, userId](const CloudRead& file) {
        if (file.IsFailed())
            return RetryAccountStep(&UserAccountManager::DrawFreeUserId);
        if (file.IsFound())
            return RunAccountStep(&UserAccountManager::DrawFreeUserId);
        if (!Connection::HasInstance())
            return;
        m_IsDrawingUserId = false;
        ConfirmAccount(userId);
        // The cloud holds nothing under the new id.
        for (const SaveFileType kind : kSaveFileTypes)
            TriggerCloudSaveNow(kind);
    };
    GetUserFile(userId, {this, takeIfFree});
}

std::string UserAccountManager::GenerateUniqueUserID() {
    const std::int64_t seconds = std::llround(TimeUtility::GetCurrentUnixTimestamp() - kUserIdEpochSeconds);
    // Drawn as an integer, because a float has too few digits to keep ids apart.
    constexpr int kSteps = 1 << 30;
    const double fraction = Random::Range(0, kSteps) / static_cast<double>(kSteps);
    const std::int64_t chance = 1 + std::llround(fraction * static_cast<double>(seconds - 1));
    const bool isDevelopment = Connection::HasInstance() && Connection::Instance()->env == eHost::DEVELOPMENT;
    return fmt::format("{}{}{}", kUserIdPrefix, seconds + chance + std::llround(Time::SinceStart()),
                       isDevelopment ? kDevelopmentUserIdSuffix : "");
}

void UserAccountManager::DoubleConfirmCurrentAccount() {
    if (Connection::HasInstance())
        ConfirmAccount(PlayerPreferenceInterface::Instance()->GetPlayerUserID());
}

// The save loop then links the device to this id, which verifies the account.
void UserAccountManager::ConfirmAccount(std::string userId) {
    PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    preferences.SetPlayerUserID(userId);
    preferences.SetIsPlayerTempAccount(false);
    preferences.SetIsUdidSaved(false);
    preferences.SetLastEnv(Connection::Instance()->env);
    m_UserData.m_UniqueUserID = std::move(userId);
    // The item files name their account, and are committed with its id.
    TriggerLocalSaveNow(SaveFileType::TROOPS);
    TriggerLocalSaveNow(SaveFileType::BUILDINGS);
    m_IsSaveUdid = true;
    m_IsCheckingOwner = false;
}

// --- A verified account, which may since have been moved to another device

// The move can also happen while the game is in the background.
void UserAccountManager::OnPause(bool paused) {
    if (!paused && IsUserDataReady() && !m_IsPermanentlyOffline && !m_IsDrawingUserId && !IsNeedVerification())
        CheckAccountOwner();
}

// Uploads wait for the answer.
void UserAccountManager::CheckAccountOwner() {
    if (!std::exchange(m_IsCheckingOwner, true))
        RunAccountStep(&UserAccountManager::FetchOwnUserFile);
}

void UserAccountManager::GetLastUpdatedUserData(const std::string& uid) {
    GetUserFile(uid, {this, &UserAccountManager::HandleLastUserFile});
}

void UserAccountManager::HandleLastUserFile(const CloudRead& file) {
    // Without the device that it names, a file that cannot be read would pass for this device's own.
    UserData lastSave;
    if (file.IsFailed() || (HasText(file) && !lastSave.LoadUserDataFromServer(file.text, true)))
        return RetryAccountStep(&UserAccountManager::FetchOwnUserFile);
    m_IsCheckingOwner = false;

    m_LastSaveUserData = std::move(lastSave);
    if (!HasText(file)) {
        m_LastSaveUserData.m_Udid = m_CachedDeviceUniqueID;
        m_LastSaveUserData.SetSocialLogin(SocialNetworkEnum::NONE, kNoId);
    }

    if (const std::string& owner = m_LastSaveUserData.m_Udid; !owner.empty() && owner != m_CachedDeviceUniqueID) {
        Logging::Log("[GetLoginData] UDID IS DIFFERENT! SET PERMANENT OFFLINE!");
        PlayerPreferenceInterface::Instance()->SetIsPermanentOfflineMode(true);
        m_IsPermanentlyOffline = true;
        DisplayPermanentOfflineModeNotice();
    }
    if (m_IsPermanentlyOffline)
        Logging::Log("This account is permanently offline. DO NOT SAVE to cloud!");
    m_LastSaveUserData.m_IsReady = m_LastSaveUserDataReady = !m_IsPermanentlyOffline;
}

void UserAccountManager::UserSocialLogin(SocialNetworkEnum type, const std::string& socialId) {
    m_UserData.SetSocialLogin(type, type == SocialNetworkEnum::NONE ? kNoId : socialId);
    PlayerPreferenceInterface::Instance()->SetSocialLogin(type, m_UserData.m_SocialId);
    TriggerCloudSaveNow(SaveFileType::USER);
}

} // namespace plink
