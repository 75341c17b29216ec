#pragma once

#include "platform/Reply.h"
#include "platform/cloud/CloudAnswers.h"

#include <optional>

namespace plink {

class CloudRequests;
struct AccountRequest;

// The account in whose name the database is used. It lasts until the game ends, and its token is renewed as needed.
class CloudSignIn : public Object {
public:
    explicit CloudSignIn(CloudRequests& requests) : m_Requests(requests) {}

    // Keeps the current account if there is one.
    void SignInAnonymously(Reply<SignInAnswer> reply);
    void SignUpWithEmail(const std::string& email, const std::string& password, Reply<SignInAnswer> reply);
    void SignInWithEmail(const std::string& email, const std::string& password, Reply<SignInAnswer> reply);
    void SignOut();

    // These three fail while nobody is signed in.
    void ReloadAccount(Reply<SignInAnswer> reply);
    void FetchToken(Reply<SignInAnswer> reply);
    void DeleteAccount(Reply<SignInAnswer> reply);

    const std::optional<CloudAccount>& CurrentAccount() const { return m_Account; }

    // Both are raised, in this order, after the current account, and with it the token, has changed.
    Event<> OnStateChanged;
    Event<> OnTokenChanged;

private:
    void Send(AccountRequest request, Reply<SignInAnswer> reply);
    void SetAccount(std::optional<CloudAccount> account);

    CloudRequests& m_Requests;
    std::optional<CloudAccount> m_Account;
    // Tells the answers to requests made before a sign-out from those made since.
    int m_SignOutCount = 0;
};

} // namespace plink
