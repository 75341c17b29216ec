#include "services/social/SocialNetworkManager.h"

#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/time/TimeUtility.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/panels/UI_Loading.h"
#include "hud/panels/UI_Panel.h"
#include "platform/Platform.h"
#include "platform/services/SocialLogin.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "screens/account/UI_TransferAccount.h"
#include "screens/shared/Dialogs.h"

// From a login to a link. Only the cloud's own word that something is missing counts as "nothing there": after a failed
// read the login is cancelled, since going on could overwrite the link to somebody's account.
namespace plink {

using screens::Account;

namespace {

constexpr SocialNetworkEnum kNetwork = SocialNetworkEnum::FACEBOOK;
constexpr const char* kLinkedElsewhere = "POPUP_CONNECTFB_AUTOFAIL";
constexpr const char* kLinkFailed = "POPUP_FAILED_TO_LINKACC_TEXT";

Connection& Gateway() {
    return *Connection::Instance();
}

} // namespace

void SocialNetworkManager::Login() {
    if (!m_Loading)
        m_Loading = UI_Panel::Instance()->ShowLoadingScreen(false);
    m_IsLoggingIn = true;
    Platform::Social().LogInWithReadPermissions({"public_profile", "email"},
                                                {this, &SocialNetworkManager::AuthCallback});
}

void SocialNetworkManager::AuthCallback(const SocialAnswer& answer) {
    m_IsLoggingIn = false;
    const std::optional<SocialToken>& token = Platform::Social().CurrentToken();
    if (!token || answer.cancelled || !answer.error.empty()) {
        Logging::Log("User cancelled login");
        return HideLoading();
    }
    m_AccessToken = token->text;
    // The profile may be another person's than the cached one.
    m_LastUpdatedName = m_LastUpdatedPicture = kNever;
    const bool isExpiryReadable =
        token->expiryUnixSeconds >= 0.0 && token->expiryUnixSeconds <= std::numeric_limits<int>::max();
    const Credentials login{token->userId, token->text, isExpiryReadable ? int(token->expiryUnixSeconds) : -1};
    if (!CanGoOn())
        return;

    const UserData& player = Account().m_UserData;
    if (player.m_SocialType == kNetwork && IsRealId(player.m_SocialId) && player.m_SocialId != login.socialId) {
        Logging::Log("Different facebook id detected ...");
        CheckPreviousLink(player.m_SocialId, login);
    } else {
        Logging::Log("Verifying facebook account by comparing userId and udid ...");
        VerifyFacebookAccount(login);
    }
}

// --- An account that is linked to another login already

void SocialNetworkManager::CheckPreviousLink(const std::string& linkedId, const Credentials& login) {
    Gateway().GetSocialData(kNetwork, linkedId, WhenRead([this, login](const CloudRead& record) {
                                if (record.IsFound())
                                    Refuse(kLinkedElsewhere);
                                else
                                    CheckFromCloudStorage(login);
                            }));
}

void SocialNetworkManager::CheckFromCloudStorage(const Credentials& login) {
    const auto decide = [this, login](const CloudRead& object) {
        if (!object.text.empty())
            return Refuse(kLinkedElsewhere);
        Account().UserSocialLogin(SocialNetworkEnum::NONE, kNoId);
        VerifyFacebookAccount(login);
    };
    Gateway().GetSocialObject(Connection::GetServerSocialFilename(kNetwork, login.socialId), WhenRead(decide));
}

// --- Where the login leads

void SocialNetworkManager::VerifyFacebookAccount(const Credentials& login) {
    const auto decide = [this, login](const CloudRead& read) {
        std::optional<SocialStructure> record =
            read.IsFound() ? SocialStructure::FromJson(read.text) : SocialStructure();
        if (record && !IsRealId(record->uid))
            return WriteLink(login);
        // The user id becomes part of an object's key.
        if (!record || !IsSafeSegment(record->uid))
            return Refuse(kLinkFailed);
        record->sid = login.socialId;
        ExistingAccountFound(*record, login);
    };
    Gateway().GetSocialData(kNetwork, login.socialId, WhenRead(decide));
}

void SocialNetworkManager::ExistingAccountFound(const SocialStructure& socialAccount, const Credentials& login) {
    // The record can name a device that has lost the account, when its transfer back was cut short.
    if (socialAccount.udid == Account().GetCurrentUdid() && socialAccount.uid == Account().GetUID() &&
        !Account().m_IsPermanentlyOffline)
        return Bind(login);
    const auto decide = [this, socialAccount, login](const CloudRead& userFile) {
        // Only a missing user file is no account; a found one that is empty was cut short, and cannot be read.
        if (userFile.IsMissing())
            WriteLink(login);
        else
            OfferTransfer(socialAccount, userFile.text, login);
    };
    Gateway().GetObject(Connection::GetServerFilename(SaveFileType::USER, socialAccount.uid), WhenRead(decide));
}

void SocialNetworkManager::WriteLink(const Credentials& login) {
    const SaveSocialLink link{NameOf(kNetwork), login.socialId, Account().GetCurrentUdid(), Account().GetUID(),
                              TimeUtility::GetCurrentTimeStampInSeconds()};
    const auto finish = [this, login](bool isSuccess) {
        if (!isSuccess)
            Refuse(kLinkFailed);
        else if (CanGoOn())
            Bind(login);
    };
    Gateway().UpdateSocialData(kNetwork, login.socialId, link, {this, finish});
}

void SocialNetworkManager::Bind(const Credentials& login) {
    HideLoading();
    LoginSuccessful(login.socialId, login.token, login.expiry, true);
}

void SocialNetworkManager::OfferTransfer(const SocialStructure& socialAccount, const std::string& userFile,
                                         const Credentials& login) {
    UserData cloudData;
    cloudData.m_UniqueUserID = socialAccount.uid;
    // The transfer writes this record back as the account's user file.
    if (!cloudData.LoadUserDataFromServer(userFile, true))
        return Refuse(kLinkFailed);
    HideLoading();
    if (auto* transfer = UI_Panel::Open<UI_TransferAccount>(PanelEnum::UI_TransferAccount))
        return transfer->Init(socialAccount, Account().GetUID(), Account().GetCurrentUdid(), cloudData, login.token,
                              login.expiry);
    Logging::LogError("Failed to create UI_TransferAccount panel!");
    CancelLogin();
}

void SocialNetworkManager::LoginSuccessful(const std::string& socialId, const std::string& tokenString,
                                           int expiryTimestamp, bool isUpdateSettingDisplay) {
    Account().UserSocialLogin(kNetwork, socialId);
    PlayerPreferenceInterface::Instance()->SetFBAccessToken(tokenString, expiryTimestamp);
    if (isUpdateSettingDisplay)
        GlobalEvents::SendFBLoginSuccessful();
}

// --- Ending an attempt

// Ends the attempt when the scene that it began in has gone, or when the database would not answer the next request.
bool SocialNetworkManager::CanGoOn() {
    if (m_Loading && Connection::HasInstance() && Gateway().IsCloudAvailable())
        return true;
    Refuse(kLinkFailed);
    return false;
}

Callback<const CloudRead&> SocialNetworkManager::WhenRead(std::function<void(const CloudRead&)> next) {
    return {this, [this, next = std::move(next)](const CloudRead& read) {
                if (read.IsFailed())
                    Refuse(kLinkFailed);
                else if (CanGoOn())
                    next(read);
            }};
}

void SocialNetworkManager::Refuse(std::string_view messageId) {
    const bool isPlayerWaiting = bool(m_Loading);
    HideLoading();
    CancelLogin();
    if (isPlayerWaiting && !screens::ShowNotice("POPUP_CONNECTFB_TITLE", messageId))
        Logging::LogError("[SocialNetworkManager] Fail to create POPUP to display error.");
}

void SocialNetworkManager::HideLoading() {
    if (UI_Panel::HasInstance())
        UI_Panel::Instance()->HideLoadingScreen(m_Loading);
    m_Loading = nullptr;
}

} // namespace plink
