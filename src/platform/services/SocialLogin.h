#pragma once

#include "engine/render/Picture.h"
#include "platform/Reply.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace plink {

class CredentialStore;
class Device;
class Requests;
class Sheets;

struct SocialToken {
    // The social id: decimal digits.
    std::string userId;
    // A credential: never log it.
    std::string text;
    double expiryUnixSeconds = 0.0;
    std::vector<std::string> permissions;
};

// How a login, a token refresh or a share has ended.
struct SocialAnswer {
    bool cancelled = false;
    std::string error;
    // Of a share, when the network tells it.
    std::string postId;
};

struct GraphAnswer {
    // Empty on success.
    std::string error;
    // JSON: {"id":"","name":""}, or {"error":{"code":190,"message":""}}. Empty for a picture and while offline.
    std::string raw;
    Picture picture;
};

// The social network, played by a local sign-in sheet that asks for a profile name. One name is one social id on every
// device. The session is kept with the credentials. The game is paused while a sheet shows, and resumed before it gets
// the answer.
class SocialLogin : public Object {
public:
    // The codes of graph errors.
    static constexpr int kTokenExpired = 190;
    static constexpr int kNotLoggedIn = 102;
    static constexpr int kUnknownQuery = 100;

    SocialLogin(Sheets& sheets, Requests& requests, CredentialStore& credentials, Device& device);

    // `onGameShown` is told false when one of the network's sheets hides the game, and true when it has gone.
    void Initialise(Callback<> onInitialised, Callback<bool> onGameShown = {});
    bool IsInitialised() const { return m_IsInitialised; }
    // Tells the network that the app is in use, which extends a session that has not expired.
    void ActivateApp();

    // Afterwards IsLoggedIn tells whether it worked.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply<SocialAnswer> reply);
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Reply<SocialAnswer> reply);
    void LogOut();
    bool IsLoggedIn() const { return m_Token.has_value(); }
    const std::optional<SocialToken>& CurrentToken() const { return m_Token; }
    void RefreshToken(Reply<SocialAnswer> reply);

    // Knows "me" and "<social id>/picture", each with any parameters after a "?".
    void GraphGet(const std::string& query, Reply<GraphAnswer> reply);
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   Reply<SocialAnswer> reply);

    // Case and blanks make no difference.
    static std::string SocialIdOf(const std::string& profileName);
    static Picture PictureOf(const std::string& socialId);

    // For tests: the next login ends at once with this profile name, or is cancelled when there is none.
    void ScriptNextLogin(std::optional<std::string> profileName) { m_ScriptedLogins.push_back(std::move(profileName)); }
    // For tests: the next graph query fails with this code.
    void ScriptNextGraphError(int code) { m_ScriptedErrors.push_back(code); }

private:
    void LogIn(std::vector<std::string> permissions, Reply<SocialAnswer> reply);
    void IssueToken(std::vector<std::string> permissions);
    void RestoreSession();
    bool HasLiveToken() const;
    // Tells whoever listens that a sheet now hides the game; the reply that it gives tells of the return.
    template <class Result>
    Callback<Result> WhileHidden(std::function<void(Result)> then);
    GraphAnswer AnswerGraph(const std::string& query);

    Sheets& m_Sheets;
    Requests& m_Requests;
    CredentialStore& m_Credentials;
    Device& m_Device;
    bool m_IsInitialised = false;
    Callback<bool> m_OnGameShown;
    std::string m_ProfileName;
    std::optional<SocialToken> m_Token;
    std::deque<std::optional<std::string>> m_ScriptedLogins;
    std::deque<int> m_ScriptedErrors;
};

} // namespace plink
