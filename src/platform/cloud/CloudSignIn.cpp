#include "platform/cloud/CloudSignIn.h"

#include "platform/cloud/CloudRequests.h"

namespace plink {

using enum AccountRequest::Kind;

void CloudSignIn::SignInAnonymously(Reply<SignInAnswer> reply) {
    Send({AccountRequest::Kind::SignInAnonymously}, std::move(reply));
}

void CloudSignIn::SignUpWithEmail(const std::string& email, const std::string& password, Reply<SignInAnswer> reply) {
    Send({SignUp, email, password}, std::move(reply));
}

void CloudSignIn::SignInWithEmail(const std::string& email, const std::string& password, Reply<SignInAnswer> reply) {
    Send({SignIn, email, password}, std::move(reply));
}

void CloudSignIn::ReloadAccount(Reply<SignInAnswer> reply) {
    Send({Reload}, std::move(reply));
}

void CloudSignIn::FetchToken(Reply<SignInAnswer> reply) {
    Send({AccountRequest::Kind::FetchToken}, std::move(reply));
}

void CloudSignIn::DeleteAccount(Reply<SignInAnswer> reply) {
    Send({Delete}, std::move(reply));
}

void CloudSignIn::SignOut() {
    ++m_SignOutCount;
    m_Requests.SignOut();
    SetAccount(std::nullopt);
}

void CloudSignIn::Send(AccountRequest request, Reply<SignInAnswer> reply) {
    auto follow = [this, kind = request.kind, signOutCount = m_SignOutCount,
                   reply = std::move(reply)](const SignInAnswer& answer) {
        if (signOutCount != m_SignOutCount)
            return reply({.error = "signed out meanwhile"});
        if (answer.succeeded)
            SetAccount(kind == Delete ? std::nullopt : std::optional(answer.account));
        reply(answer);
    };
    const bool signsIn = request.kind <= SignIn;
    auto perform = [request = std::move(request)](CloudBackend& cloud, const Deadline& deadline) {
        return cloud.accounts->Perform(request, deadline);
    };
    m_Requests.Send({signsIn ? "sign-in" : "account"}, std::move(perform),
                    Reply<SignInAnswer>(this, std::move(follow)));
}

void CloudSignIn::SetAccount(std::optional<CloudAccount> account) {
    const bool isAnother = (account ? account->id : "") != (m_Account ? m_Account->id : "");
    m_Account = std::move(account);
    if (isAnother) {
        OnStateChanged.Raise();
        OnTokenChanged.Raise();
    }
}

} // namespace plink
