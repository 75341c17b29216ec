/*
 * Signs a user in over JSON requests and holds the one resulting session in m_Session. Perform
 * maps each kind of request to service calls, and Token hands out the session's token, renewing it
 * first when it is due. All calls go through Post, which separates a refusal by the service from
 * other failures. Perform turns a refusal into an answer, while a timeout or a malformed reply
 * leaves it as an exception.
 */
#include "platform/cloud/network/RestAccounts.h"

#include "platform/Deployment.h"
#include "platform/cloud/network/Http.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace plink {
namespace {

using Json = nlohmann::json;

constexpr std::chrono::seconds kRenewalMargin{300};
constexpr int64_t kMaxTokenSeconds = 86400;

// The service has understood the request and said no; the text is its code.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "" unless there is a text at that JSON pointer.
std::string TextAt(const Json& answer, const char* pointer) {
    // A missing place, a value that is not a text and a body that was not JSON all read as "".
    const Json::json_pointer place(pointer);
    return answer.contains(place) && answer.at(place).is_string() ? answer.at(place).get<std::string>() : "";
}

std::string RequiredTextAt(const Json& answer, const char* pointer) {
    std::string text = TextAt(answer, pointer);
    if (text.empty())
        throw std::runtime_error("malformed answer");
    return text;
}

// The service writes its numbers as texts. One is read whole or not at all: "3600abc" is not an hour. An absent one
// reads as 0.
int64_t NumberAt(const Json& answer, const char* pointer) {
    const std::string text = TextAt(answer, pointer);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too large for 64 bits is an error here as well. Empty text is let through, and
    // number is then still 0.
    if (!text.empty() && (error != std::errc() || end != text.data() + text.size()))
        throw std::runtime_error("malformed answer");
    return number;
}

// A life of 3600 seconds gives a renewal 3300 seconds from now. A life of 0, as read from an
// absent field, gives a time already past, so the next Token call renews. The clamp keeps a huge
// value from overflowing the sum.
std::chrono::system_clock::time_point RenewalTime(int64_t lifeSeconds) {
    const std::chrono::seconds life(std::clamp<int64_t>(lifeSeconds, 0, kMaxTokenSeconds));
    return std::chrono::system_clock::now() + life - kRenewalMargin;
}

Json Post(const Deployment& deployment, const std::string& url, std::string body, const char* contentType,
          const Deadline& deadline) {
    const HttpResponse response = Exchange({.method = "POST",
                                            .url = url + "?" + EncodeForm({{"key", deployment.signInKey}}),
                                            .body = std::move(body),
                                            .contentType = contentType},
                                           deadline);
    // Parsing does not throw here, so that an error page that is not JSON is reported by its HTTP
    // status first. With a status of 200 it fails the is_object test instead.
    Json answer = Json::parse(response.body, nullptr, false);
    if (response.status == 400) {
        // Only the leading code is passed on: the rest of the message may quote the request.
        const std::string message = TextAt(answer, "/error/message");
        // "SOME_CODE : details" yields "SOME_CODE", and a message without a space is taken whole.
        // If other characters than capitals and underscores remain, no Refusal is made and the
        // plain HTTP status is reported below.
        const std::string code = message.substr(0, message.find(' '));
        if (!code.empty() && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") == code.npos)
            throw Refusal(code);
    }
    response.RequireOk();
    if (!answer.is_object())
        throw std::runtime_error("malformed answer");
    return answer;
}

Json Call(const Deployment& deployment, const char* operation, const Json& arguments, const Deadline& deadline) {
    // Bytes that are not valid UTF-8, as an email or password may hold, are replaced rather than
    // making dump throw.
    return Post(deployment, JoinUrl(deployment.signInUrl, operation),
                arguments.dump(-1, ' ', false, Json::error_handler_t::replace), kJsonContentType, deadline);
}

} // namespace

SignInAnswer RestAccounts::Perform(const AccountRequest& request, const Deadline& deadline) {
    using enum AccountRequest::Kind;
    SignInAnswer answer{.succeeded = true};
    try {
        switch (request.kind) {
        case SignInAnonymously:
            // A session already open is kept and at most renewed, since signing up again would
            // create a second account. If the renewal is refused, Token drops the session and the
            // next attempt signs up anew.
            if (m_Session)
                Token(deadline);
            else
                OpenSession("accounts:signUp", request, deadline);
            break;
        case SignUp:
            OpenSession("accounts:signUp", request, deadline);
            break;
        case SignIn:
            OpenSession("accounts:signInWithPassword", request, deadline);
            break;
        case Reload:
            LookUpAccount(deadline);
            break;
        case FetchToken:
            answer.token = Token(deadline);
            break;
        case Delete:
            Call(m_Deployment, "accounts:delete", {{"idToken", Token(deadline)}}, deadline);
            // Done only after the service has accepted the deletion, so a failed call keeps the
            // session. The early return is needed because the code below reads m_Session.
            SignOut();
            return answer;
        }
    } catch (const Refusal& refusal) {
        return Refused(refusal.what());
    }
    // A session exists here: the cases that arrive have either opened one or passed through Token,
    // which throws without one.
    answer.account = m_Session->account;
    return answer;
}

std::string RestAccounts::Token(const Deadline& deadline) {
    if (!m_Session)
        throw std::runtime_error("not signed in");
    // Until renewAt, the token is served from memory without a request.
    if (std::chrono::system_clock::now() < m_Session->renewAt)
        return m_Session->token;

    const std::string url =
        m_Deployment.tokenUrl.empty() ? JoinUrl(m_Deployment.signInUrl, "token") : m_Deployment.tokenUrl;
    const std::string form = EncodeForm({{"grant_type", "refresh_token"}, {"refresh_token", m_Session->refreshToken}});
    // Only a refusal ends the session. After a timeout or a malformed answer it stays, and the
    // next call can try again.
    try {
        const Json answer = Post(m_Deployment, url, form, kFormContentType, deadline);
        m_Session->token = RequiredTextAt(answer, "/id_token");
        m_Session->refreshToken = RequiredTextAt(answer, "/refresh_token");
        // Set last, so an answer with a field missing leaves the token due and the next call
        // renews again.
        m_Session->renewAt = RenewalTime(NumberAt(answer, "/expires_in"));
    } catch (const Refusal&) {
        // The account is gone, so the next sign-in must make a new one.
        SignOut();
        throw;
    }
    return m_Session->token;
}

void RestAccounts::OpenSession(const char* operation, const AccountRequest& request, const Deadline& deadline) {
    Json arguments{{"returnSecureToken", true}};
    // An anonymous sign-up uses the same operation as a named one and differs only in sending no
    // email or password.
    if (request.kind != AccountRequest::Kind::SignInAnonymously)
        arguments.update({{"email", request.email}, {"password", request.password}});
    const Json answer = Call(m_Deployment, operation, arguments, deadline);

    const std::string id = TextAt(answer, "/localId");
    if (!IsSafeSegment(id))
        throw std::runtime_error("malformed answer");
    // The new session is built in full before it replaces the old one, so a missing field or a
    // refusal leaves an earlier session as it was.
    m_Session = Session{.account = {.id = id, .email = request.email},
                        .token = RequiredTextAt(answer, "/idToken"),
                        .refreshToken = RequiredTextAt(answer, "/refreshToken"),
                        .renewAt = RenewalTime(NumberAt(answer, "/expiresIn"))};
}

void RestAccounts::LookUpAccount(const Deadline& deadline) {
    const Json answer = Call(m_Deployment, "accounts:lookup", {{"idToken", Token(deadline)}}, deadline);
    // The answer must be about the account that is signed in, or its details would be filed under
    // the wrong id.
    if (TextAt(answer, "/users/0/localId") != m_Session->account.id)
        throw std::runtime_error("malformed answer");
    m_Session->account.email = TextAt(answer, "/users/0/email");
    // The service counts in milliseconds: "1500" becomes 1.5 seconds. An absent time becomes 0.
    m_Session->account.createdUnixSeconds = static_cast<double>(NumberAt(answer, "/users/0/createdAt")) / 1000.0;
    m_Session->account.lastSignInUnixSeconds = static_cast<double>(NumberAt(answer, "/users/0/lastLoginAt")) / 1000.0;
}

} // namespace plink
