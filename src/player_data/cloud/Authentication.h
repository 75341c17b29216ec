#pragma once

#include "foundation/Singleton.h"
#include "platform/cloud/CloudAnswers.h"
#include "player_data/cloud/eHost.h"

#include <optional>

namespace plink {

class CloudSignIn;

// Signs the device in to the cloud database, anonymously and without asking the player anything. When it is enabled it
// checks that the cloud can be used at all, and then sets up the database and push messages. It does not register as
// an instance: Connection holds it. Neither tokens nor account ids reach the log.
class Authentication : public Singleton<Authentication> {
public:
    // Receives the account's id and the environment of the request.
    using AuthenticateSuccessful = Callback<const std::string&, eHost>;
    using ProcessLogin = Callback<const SignInAnswer&>;

    void OnEnable() override;
    void OnDisable() override;

    // Until this is true, every request here does nothing.
    bool IsInit() const { return m_Auth != nullptr; }
    // One anonymous sign-in. Only a success calls back.
    void CheckAuthentication(eHost env, AuthenticateSuccessful successAction);

    // --- Further account operations, which the game's own flows do not need

    void SignupEmail(const std::string& email, const std::string& password, AuthenticateSuccessful successAction);
    void LoginEmail(const std::string& email, const std::string& password, ProcessLogin action);
    void SigninAnonymouslyAsync(Callback<> whenDone = {});
    void ReloadUser();
    void GetUserToken();
    const std::optional<CloudAccount>& GetCurrentUser() const { return m_User; }
    // Notes in the debug log whether anyone is signed in.
    void GetUserInfo() const;
    void SignOut();
    // With nobody signed in, it is done at once.
    void DeleteUserAsync(Callback<> whenDone = {});

private:
    void Initialise() override { ReportDuplicate(); }
    void HandleDependencies(const std::string& problem);
    void InitializeCloudAuth();
    void AuthStateChanged();
    void IdTokenChanged();
    bool IsSignedIn(std::string_view otherwise) const;

    CloudSignIn* m_Auth = nullptr;
    std::optional<CloudAccount> m_User;
    eHost m_Host = eHost::DEVELOPMENT;
    bool m_IsFetchingToken = false;
};

} // namespace plink
