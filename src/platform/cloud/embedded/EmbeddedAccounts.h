#pragma once

#include "platform/cloud/CloudBackend.h"
#include "platform/cloud/embedded/EmbeddedFile.h"

namespace plink {

// The embedded cloud's sign-in. It refuses with the same codes as the network's service, and stores a password only as
// a salted hash.
class EmbeddedAccounts : public AccountBackend {
public:
    explicit EmbeddedAccounts(std::shared_ptr<EmbeddedFile> file) : m_File(std::move(file)) {}

    SignInAnswer Perform(const AccountRequest& request, const Deadline& deadline) override;
    void SignOut() override { m_Account.reset(); }
    std::string Token(const Deadline& deadline) override;

private:
    SignInAnswer Create(Sqlite& database, const AccountRequest& request);
    SignInAnswer CheckPassword(Sqlite& database, const AccountRequest& request);
    SignInAnswer LookUp(Sqlite& database);
    SignInAnswer OpenSession(CloudAccount account);
    // Throws when nobody is signed in.
    CloudAccount& Current();

    std::shared_ptr<EmbeddedFile> m_File;
    std::optional<CloudAccount> m_Account;
    std::string m_Token;
};

} // namespace plink
