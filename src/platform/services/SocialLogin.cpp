/*
 * Plays a social network locally: a login turns a profile name into a social id and a random
 * token, and graph queries are answered from these. Both kinds of login meet in LogIn, and each
 * new token comes from IssueToken, which also stores the session that RestoreSession reads back at
 * the first initialisation. Sheets that hide the game take their reply through WhileHidden, which
 * reports the hiding and the return as a pair.
 */
#include "platform/services/SocialLogin.h"

#include "engine/assets/Pictures.h"
#include "engine/core/Clock.h"
#include "platform/device/Crypto.h"
#include "platform/device/Device.h"
#include "platform/services/sheets/ShareSheetView.h"
#include "platform/services/sheets/Sheets.h"
#include "platform/services/sheets/SignInSheet.h"
#include "platform/storage/CredentialStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plink {
namespace {

using Json = nlohmann::json;

constexpr const char* kSessionKey = "social-session";
// Sixty days, or 5,184,000 seconds.
constexpr double kTokenLifeSeconds = 60.0 * 24 * 60 * 60;
constexpr size_t kTokenBytes = 24;
constexpr size_t kSocialIdBytes = 6;
constexpr int kPortraitCount = 5;

// Gives compact JSON. Bytes that are not valid UTF-8, as a profile name may hold, are replaced; by
// default dump would throw on them.
std::string TextOf(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

GraphAnswer GraphError(int code, const std::string& message) {
    return {.error = message, .raw = TextOf({{"error", {{"code", code}, {"message", message}}}})};
}

} // namespace

SocialLogin::SocialLogin(Sheets& sheets, Requests& requests, CredentialStore& credentials, Device& device)
    : m_Sheets(sheets), m_Requests(requests), m_Credentials(credentials), m_Device(device) {}

// The callback is replaced at once, but the session is restored in the posted step, so there is no
// stored login to see until then. A repeated call is answered too, without reading the session
// again.
void SocialLogin::Initialise(Callback<> onInitialised, Callback<bool> onGameShown) {
    m_OnGameShown = std::move(onGameShown);
    m_Requests.Post([this, onInitialised = std::move(onInitialised)] {
        if (!std::exchange(m_IsInitialised, true))
            RestoreSession();
        onInitialised();
    });
}

// Renews a token in the second half of its life: with 29 days left it is replaced, with 31 it is
// kept. An expired one stays expired.
void SocialLogin::ActivateApp() {
    if (HasLiveToken() && m_Token->expiryUnixSeconds - Clock::UnixSeconds() < kTokenLifeSeconds / 2.0)
        IssueToken(m_Token->permissions);
}

void SocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply<SocialAnswer> reply) {
    LogIn(permissions, std::move(reply));
}

// Adds to the permissions already held, and the set drops duplicates: holding "a" and asking for
// "a" and "b" gives "a" and "b". A read login instead leaves the new token with just what it asked
// for.
void SocialLogin::LogInWithPublishPermissions(const std::vector<std::string>& permissions, Reply<SocialAnswer> reply) {
    std::set<std::string> all(permissions.begin(), permissions.end());
    if (m_Token)
        all.insert(m_Token->permissions.begin(), m_Token->permissions.end());
    LogIn({all.begin(), all.end()}, std::move(reply));
}

// Reports the hiding right away, while the arguments of Present are still being evaluated. If
// Present then declines because another sheet is busy, its answer passes through the same
// callback, so the return is still reported, and before `then` runs.
template <class Result>
Callback<Result> SocialLogin::WhileHidden(std::function<void(Result)> then) {
    m_OnGameShown(false);
    return {this, [this, then = std::move(then)](Result result) {
                m_OnGameShown(true);
                then(std::move(result));
            }};
}

void SocialLogin::LogIn(std::vector<std::string> permissions, Reply<SocialAnswer> reply) {
    using Name = std::optional<std::string>;
    if (!m_Device.IsInternetReachable())
        return m_Requests.Fail(std::move(reply), "offline");

    auto build = [this](SceneObject& root, Callback<Name> finish) {
        SignInSheet::Build(root, m_Sheets.Texts(), m_ProfileName, std::move(finish));
    };
    // A cancelled login leaves the earlier name and token as they were. The name must be set
    // before IssueToken, which derives the id from it and stores it.
    auto conclude = [this, permissions = std::move(permissions), reply = std::move(reply)](const Name& name) {
        if (name) {
            m_ProfileName = *name;
            IssueToken(permissions);
        }
        reply({.cancelled = !name});
    };
    // The empty name given while another sheet is busy counts as cancelled.
    m_Sheets.Present(Sheets::ScriptedOr<Name>(m_ScriptedLogins, build), WhileHidden<Name>(std::move(conclude)), Name());
}

void SocialLogin::LogOut() {
    m_Token.reset();
    m_ProfileName.clear();
    m_Credentials.Delete(kSessionKey);
}

// Renews an expired token as well, unlike ActivateApp; it takes only a token and a connection.
void SocialLogin::RefreshToken(Reply<SocialAnswer> reply) {
    if (!m_Token || !m_Device.IsInternetReachable())
        return m_Requests.Fail(std::move(reply), m_Token ? "offline" : "not logged in");
    IssueToken(m_Token->permissions);
    m_Requests.Deliver(std::move(reply), SocialAnswer{});
}

// Cuts off the parameters: "me?fields=name" becomes "me", and without a "?" the whole query stays.
// The answer is worked out now, though delivered later, so a logout in between does not change it.
void SocialLogin::GraphGet(const std::string& query, Reply<GraphAnswer> reply) {
    m_Requests.Deliver(std::move(reply), AnswerGraph(query.substr(0, query.find('?'))));
}

// The order of the checks decides which error is given. While offline no scripted error is used
// up, and an unknown query is reported as such even without a login.
GraphAnswer SocialLogin::AnswerGraph(const std::string& query) {
    if (!m_Device.IsInternetReachable())
        return {.error = "offline"};
    if (!m_ScriptedErrors.empty()) {
        const int code = m_ScriptedErrors.front();
        m_ScriptedErrors.pop_front();
        return GraphError(code, "scripted error");
    }

    // Pictures are public.
    const size_t idLength = query.find_first_not_of("0123456789");
    // For "123/picture" idLength is 3 and the rest matches. "/picture" alone has length 0 and
    // "123" alone gives npos, so both go on to the checks below.
    if (idLength > 0 && idLength != query.npos && query.substr(idLength) == "/picture")
        return {.picture = PictureOf(query.substr(0, idLength))};
    if (query != "me")
        return GraphError(kUnknownQuery, "unknown query");
    if (!m_Token)
        return GraphError(kNotLoggedIn, "not logged in");
    if (!HasLiveToken())
        return GraphError(kTokenExpired, "the token has expired");
    return {.raw = TextOf({{"id", m_Token->userId}, {"name", m_ProfileName}})};
}

void SocialLogin::ShareLink(const std::string& url, const std::string& title, const std::string& description,
                            Reply<SocialAnswer> reply) {
    if (url.empty())
        return m_Requests.Fail(std::move(reply), "there is no address to share");
    // The sheet has a single caption, so the description shows only when there is no title.
    const ShareOffer offer{
        .preview = Pictures::Find("sheets/island"),
        .title = title.empty() ? description : title,
        .location = url,
        .ways = {{"OpenLink", "SHEET_SHARE_OPEN_LINK", [this, url] { return m_Device.OpenUrl(url); }}}};
    m_Sheets.Present<bool>(
        [this, offer](SceneObject& root, Callback<bool> finish) {
            BuildShareSheet(root, m_Sheets.Texts(), offer, std::move(finish));
        },
        WhileHidden<bool>([reply = std::move(reply)](bool shared) { reply({.cancelled = !shared}); }), false);
}

// Hashes the name without blanks and with ASCII capitals lowered, so "Ann Lee" and "annlee" share
// an id. Other bytes are kept. Changing any step would give existing names new ids.
std::string SocialLogin::SocialIdOf(const std::string& profileName) {
    std::string name;
    for (const char c : profileName)
        if (c != ' ')
            name += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    // The leading 1 ends up above the six hash bytes, so an id is at least 2^48 and below 2^49:
    // always 15 digits, even when the hash starts with zeros.
    uint64_t id = 1;
    for (const unsigned char byte : Crypto::Sha256(name).substr(0, kSocialIdBytes))
        id = id << 8 | byte;
    return std::to_string(id);
}

// Picks a portrait by the last digit: 7 gives 7 % 5 + 1 = 3. An empty id counts as 0 and gives
// portrait 1.
Picture SocialLogin::PictureOf(const std::string& socialId) {
    const int lastDigit = socialId.empty() ? 0 : socialId.back() - '0';
    return Pictures::Find(fmt::format("sheets/portrait_{}", lastDigit % kPortraitCount + 1));
}

bool SocialLogin::HasLiveToken() const {
    return m_Token && Clock::UnixSeconds() < m_Token->expiryUnixSeconds;
}

// Replaces the token and stores the session in one go, so that the two agree. The expiry is
// counted from a whole second: at 1000.7 it becomes 5185000.
void SocialLogin::IssueToken(std::vector<std::string> permissions) {
    m_Token = SocialToken{SocialIdOf(m_ProfileName), Crypto::ToHex(Crypto::RandomBytes(kTokenBytes)),
                          std::floor(Clock::UnixSeconds()) + kTokenLifeSeconds, std::move(permissions)};
    m_Credentials.Set(kSessionKey, TextOf({{"name", m_ProfileName},
                                           {"token", m_Token->text},
                                           {"expiry", m_Token->expiryUnixSeconds},
                                           {"permissions", m_Token->permissions}}));
}

// The id is not stored but derived again from the name. An expired session is restored too:
// IsLoggedIn is then true, while a query for "me" gives kTokenExpired.
void SocialLogin::RestoreSession() {
    const std::string stored = m_Credentials.Get(kSessionKey);
    if (stored.empty())
        return;
    try {
        const Json session = Json::parse(stored);
        m_ProfileName = session.at("name");
        m_Token = SocialToken{SocialIdOf(m_ProfileName), session.at("token"), session.at("expiry"),
                              session.at("permissions")};
    } catch (const Json::exception&) {
        // Malformed text, a missing field and a wrong type all end here. The name may already be
        // set by then, so it is cleared along with the stored session.
        LogOut();
    }
}

} // namespace plink
