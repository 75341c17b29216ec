#include "platform/cloud/embedded/EmbeddedAccounts.h"

#include "engine/core/Clock.h"
#include "platform/device/Crypto.h"

namespace plink {
namespace {

constexpr size_t kMinPasswordLength = 6;
constexpr size_t kSaltBytes = 16;
constexpr size_t kTokenBytes = 24;

std::string HashOf(const std::string& password, const std::string& salt) {
    return Crypto::ToHex(Crypto::HashPassword(password, salt));
}

} // namespace

SignInAnswer EmbeddedAccounts::Perform(const AccountRequest& request, const Deadline& deadline) {
    using enum AccountRequest::Kind;
    Sqlite& database = m_File->Use(deadline);
    switch (request.kind) {
    case SignInAnonymously:
        return m_Account ? SignInAnswer{true, *m_Account} : Create(database, request);
    case SignUp:
        if (request.email.find('@') == std::string::npos)
            return Refused("INVALID_EMAIL");
        return request.password.size() < kMinPasswordLength ? Refused("WEAK_PASSWORD") : Create(database, request);
    case SignIn:
        return CheckPassword(database, request);
    case Reload:
        return LookUp(database);
    case FetchToken:
        return {true, Current(), m_Token};
    case Delete:
        database.Run("DELETE FROM accounts WHERE id = ?", {Current().id});
        SignOut();
        break;
    }
    return {.succeeded = true};
}

std::string EmbeddedAccounts::Token(const Deadline& /*deadline*/) {
    Current();
    return m_Token;
}

SignInAnswer EmbeddedAccounts::Create(Sqlite& database, const AccountRequest& request) {
    const bool hasEmail = !request.email.empty();
    const std::string salt = hasEmail ? Crypto::ToHex(Crypto::RandomBytes(kSaltBytes)) : "";
    const std::string hash = hasEmail ? HashOf(request.password, salt) : "";
    std::string id;
    database.Transact([&] {
        if (hasEmail && !database.Run("SELECT id FROM accounts WHERE email = ?", {request.email}).empty())
            return;
        id = "account-" + m_File->NextSerial();
        database.Run("INSERT INTO accounts VALUES (?1, ?2, ?3, ?4, ?5, ?5)",
                     {id, request.email, salt, hash, Clock::UnixSeconds()});
    });
    return id.empty() ? Refused("EMAIL_EXISTS") : OpenSession({id, request.email});
}

SignInAnswer EmbeddedAccounts::CheckPassword(Sqlite& database, const AccountRequest& request) {
    const auto rows =
        database.Run("SELECT id, salt, password_hash FROM accounts WHERE email = ? AND email != ''", {request.email});
    if (rows.empty() || HashOf(request.password, AsText(rows[0][1])) != AsText(rows[0][2]))
        return Refused("INVALID_LOGIN_CREDENTIALS");
    database.Run("UPDATE accounts SET last_sign_in = ? WHERE id = ?", {Clock::UnixSeconds(), AsText(rows[0][0])});
    return OpenSession({AsText(rows[0][0]), request.email});
}

SignInAnswer EmbeddedAccounts::LookUp(Sqlite& database) {
    CloudAccount& account = Current();
    const auto rows = database.Run("SELECT created, last_sign_in FROM accounts WHERE id = ?", {account.id});
    if (rows.empty())
        return Refused("USER_NOT_FOUND");
    account.createdUnixSeconds = AsNumber(rows[0][0]);
    account.lastSignInUnixSeconds = AsNumber(rows[0][1]);
    return {true, account};
}

SignInAnswer EmbeddedAccounts::OpenSession(CloudAccount account) {
    m_Account = std::move(account);
    m_Token = Crypto::ToHex(Crypto::RandomBytes(kTokenBytes));
    return {true, *m_Account};
}

CloudAccount& EmbeddedAccounts::Current() {
    if (!m_Account)
        throw std::runtime_error("not signed in");
    return *m_Account;
}

} // namespace plink
