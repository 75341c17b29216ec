#pragma once

#include "platform/cloud/CloudBackend.h"

#include <chrono>
#include <optional>

namespace plink {

struct Deployment;

// The database's sign-in service over REST. The README describes its requests.
class RestAccounts : public AccountBackend {
public:
    explicit RestAccounts(const Deployment& deployment) : m_Deployment(deployment) {}

    SignInAnswer Perform(const AccountRequest& request, const Deadline& deadline) override;
    void SignOut() override { m_Session.reset(); }
    std::string Token(const Deadline& deadline) override;

private:
    struct Session {
        CloudAccount account;
        std::string token;
        std::string refreshToken;
        // By the wall clock, since a token also ages while the machine sleeps.
        std::chrono::system_clock::time_point renewAt;
    };

    void OpenSession(const char* operation, const AccountRequest& request, const Deadline& deadline);
    void LookUpAccount(const Deadline& deadline);

    const Deployment& m_Deployment;
    std::optional<Session> m_Session;
};

} // namespace plink
