#pragma once

#include "engine/render/Picture.h"
#include "foundation/Singleton.h"

#include <span>
#include <string>

namespace plink {

class Image;
class UI_Loading;
class UI_TextmeshWithUnderlay;
struct CloudRead;
struct GraphAnswer;
struct SocialAnswer;
struct SocialStructure;

// Links the account to a social-network login, through which another device can find it again. A login ends in one of
// three ways: the account is bound to it, it is cancelled with a message, or it leads to another account or device and
// the transfer screen takes over. The manager also fetches the profile and shares a link. It outlives every scene.
//
// The access token is a credential, and reaches no log.
class SocialNetworkManager : public Singleton<SocialNetworkManager> {
public:
    // --- Logging in and linking (SocialNetworkManager_Link.cpp)

    void Login();
    // Binds the account and stores the token; raises OnFBLoginSuccessful if the settings are to show it.
    void LoginSuccessful(const std::string& socialId, const std::string& tokenString, int expiryTimestamp,
                         bool isUpdateSettingDisplay);

    // --- The session

    // There is a session, or the account has been linked.
    bool IsLoggedIn() const;
    // Leaves the account's link as it is, and raises OnFBLoginCancelled.
    void Logout();
    void CancelLogin();
    void PermanentOfflineModeOn();
    void RefreshToken();

    // Both fill the widget at once from a fresh cache, or else when the network has answered.
    void GetProfilePicture(Handle<Image> profilePicture);
    void GetProfileName(Handle<UI_TextmeshWithUnderlay> text);

    void ShareToFacebook();
    // Only asks for the permission to publish.
    void ShareImage(std::span<const std::byte> imageBytes);

    // The network has not answered the login yet. Such time does not count as time away.
    bool m_IsLoggingIn = false;
    bool m_IsSharing = false;

private:
    // What the social network has said of the player who has just logged in.
    struct Credentials {
        std::string socialId;
        std::string token;
        int expiry = -1;
    };
    static constexpr int kNever = -1;

    void Initialise() override;
    void Init();
    void HandleClientInitialised();
    static bool IsFresh(int lastUpdated);
    // Logs the error of a failed query, and mends or ends the session. False if there is none.
    bool ReportError(std::string_view operation, const GraphAnswer& answer);
    void HandleError(const std::string& rawResult);

    // SocialNetworkManager_Link.cpp
    void AuthCallback(const SocialAnswer& answer);
    void CheckPreviousLink(const std::string& linkedId, const Credentials& login);
    void CheckFromCloudStorage(const Credentials& login);
    void VerifyFacebookAccount(const Credentials& login);
    void ExistingAccountFound(const SocialStructure& socialAccount, const Credentials& login);
    void WriteLink(const Credentials& login);
    void Bind(const Credentials& login);
    void OfferTransfer(const SocialStructure& socialAccount, const std::string& userFile, const Credentials& login);
    bool CanGoOn();
    Callback<const CloudRead&> WhenRead(std::function<void(const CloudRead&)> next);
    void Refuse(std::string_view messageId);
    void HideLoading();

    std::string m_AccessToken;
    std::string m_FBName;
    Picture m_FBPicture;
    // Unix seconds.
    int m_LastUpdatedName = kNever;
    int m_LastUpdatedPicture = kNever;
    // Up for as long as a login is being checked.
    Handle<UI_Loading> m_Loading;
};

} // namespace plink
