/*
 * Keeps the session with the social network's client, and a short-lived cache of the player's name
 * and picture. Init leads to HandleClientInitialised, at once or when the client is ready, and
 * that takes over the stored token. The profile getters answer from the cache or ask the network.
 * A failed answer goes through ReportError to HandleError, which refreshes the token, ends the
 * session or leaves it alone. Logout empties the token and the cache together.
 */
#include "services/social/SocialNetworkManager.h"

#include "engine/ui/Image.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "foundation/time/TimeUtility.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "platform/Platform.h"
#include "platform/services/SocialLogin.h"
#include "player_data/account/UserId.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

#include <nlohmann/json.hpp>

namespace plink {

namespace {

using Json = nlohmann::json;

constexpr int kProfileCacheSeconds = 300;
constexpr const char* kPublishPermission = "publish_to_groups";

// Null when the text is not JSON or has nothing at that path.
Json MemberOf(const std::string& text, const char* path) {
    // With exceptions off, a broken text parses to a discarded value, which is not an object and
    // so ends as null. Callers test the type and need no try block.
    const Json whole = Json::parse(text, nullptr, false);
    const Json::json_pointer pointer(path);
    return whole.is_object() && whole.contains(pointer) ? whole.at(pointer) : Json();
}

const std::string& LinkedSocialId() {
    return PlayerPreferenceInterface::Instance()->GetSocialLoginId();
}

} // namespace

void SocialNetworkManager::Initialise() {
    if (KeepFirstPersistent())
        Init();
}

// The platform pauses the game while the network's own screens hide it.
void SocialNetworkManager::Init() {
    m_IsLoggingIn = m_IsSharing = false;
    if (Platform::Social().IsInitialised())
        HandleClientInitialised();
    else
        Platform::Social().Initialise({this, &SocialNetworkManager::HandleClientInitialised});
}

void SocialNetworkManager::HandleClientInitialised() {
    SocialLogin& client = Platform::Social();
    client.ActivateApp();
    // The stored token only fills a gap: one that is already held stays.
    if (m_AccessToken.empty())
        m_AccessToken = PlayerPreferenceInterface::Instance()->GetFBAccessToken();
    // The last run ended in the middle of a login. Its session would pass for a link, and hide the connect button.
    if (client.IsLoggedIn() && !IsRealId(LinkedSocialId()))
        CancelLogin();
}

// --- The session

bool SocialNetworkManager::IsLoggedIn() const {
    // Either sign is enough. Logout does not itself touch the stored id, so a player with a linked
    // id still counts as logged in after it.
    return Platform::Social().IsLoggedIn() || IsRealId(LinkedSocialId());
}

void SocialNetworkManager::Logout() {
    Platform::Social().LogOut();
    // The times are reset along with the values, and the event goes out last, so that its
    // listeners find the old profile gone.
    m_LastUpdatedName = m_LastUpdatedPicture = kNever;
    m_FBPicture = {};
    m_FBName.clear();
    m_AccessToken.clear();
    GlobalEvents::SendFBLoginCancelled();
}

void SocialNetworkManager::CancelLogin() {
    Logging::Log("[CancelLogin] Auto-Logout..");
    Logout();
}

void SocialNetworkManager::PermanentOfflineModeOn() {
    Logging::Log("[PermanentOfflineModeOn] Auto-logout..");
    Logout();
}

void SocialNetworkManager::RefreshToken() {
    Platform::Social().RefreshToken({this, [this](const SocialAnswer&) {
                                         // The token is read from the client, not from the answer.
                                         // If the client has none, the old one is kept.
                                         if (const auto& token = Platform::Social().CurrentToken())
                                             m_AccessToken = token->text;
                                     }});
}

// --- The profile

bool SocialNetworkManager::IsFresh(int lastUpdated) {
    // A profile fetched at 1000 is fresh up to and including 1300 and stale from 1301. kNever is
    // tested first, so that it is not taken for a time.
    return lastUpdated != kNever && TimeUtility::GetCurrentTimeStampInSeconds() - lastUpdated <= kProfileCacheSeconds;
}

void SocialNetworkManager::GetProfilePicture(Handle<Image> profilePicture) {
    if (m_FBPicture && IsFresh(m_LastUpdatedPicture))
        return profilePicture->SetPicture(m_FBPicture);
    // The answer may come after the image is gone, so the handle is tested again before use. The
    // cache is filled either way, and the next caller gains from it.
    const auto show = [this, profilePicture](const GraphAnswer& answer) {
        // Returning before the assignments keeps the earlier picture and its time when a request
        // fails.
        if (ReportError("GetProfilePicture", answer))
            return;
        m_FBPicture = answer.picture;
        m_LastUpdatedPicture = TimeUtility::GetCurrentTimeStampInSeconds();
        if (profilePicture)
            profilePicture->SetPicture(m_FBPicture);
    };
    Platform::Social().GraphGet(LinkedSocialId() + "/picture", {this, show});
}

void SocialNetworkManager::GetProfileName(Handle<UI_TextmeshWithUnderlay> text) {
    if (!m_FBName.empty() && IsFresh(m_LastUpdatedName))
        return text->SetText(m_FBName);
    if (m_AccessToken.empty())
        RefreshToken();
    const auto show = [this, text](const GraphAnswer& answer) {
        const Json name = MemberOf(answer.raw, "/name");
        // ReportError stands first, so that an error is logged and handled even if there is no
        // name. An answer with neither an error nor a text for the name is dropped, and the cache
        // stays as it was.
        if (ReportError("GetProfileName", answer) || !name.is_string())
            return;
        m_FBName = name.get<std::string>();
        m_LastUpdatedName = TimeUtility::GetCurrentTimeStampInSeconds();
        if (text)
            text->SetText(m_FBName);
    };
    Platform::Social().GraphGet("me?access_token=" + m_AccessToken + "&fields=name", {this, show});
}

// True tells the caller to stop, since the answer holds nothing to use.
bool SocialNetworkManager::ReportError(std::string_view operation, const GraphAnswer& answer) {
    if (answer.error.empty())
        return false;
    // An error may quote the request, and so the token.
    const std::string error = answer.error.substr(0, answer.error.find("access_token"));
    // "Bad call me?access_token=abc" is logged as "Bad call me?". Without that word find gives
    // npos and the whole text stays, which is why the token is masked as well.
    Logging::Log(
        Strings::Format("[{0}] received error={1}", operation, Strings::ReplaceAll(error, m_AccessToken, "***")));
    // Must follow the logging: it may log out, which clears the token that the masking needs.
    HandleError(answer.raw);
    return true;
}

// An answer without a code, such as none at all while offline, says nothing of the session.
void SocialNetworkManager::HandleError(const std::string& rawResult) {
    const Json code = MemberOf(rawResult, "/error/code");
    if (code.is_null())
        return;
    // Only an expired token is worth a refresh, and any other code ends the session. The request
    // that failed is not repeated here.
    if (code == SocialLogin::kTokenExpired) {
        Logging::Log("[FB Error] Need to refresh token.");
        RefreshToken();
    } else {
        Logging::Log("[FB Error] Need to relogin.");
        Logout();
    }
}

// --- Sharing

void SocialNetworkManager::ShareToFacebook() {
    m_IsSharing = true;
    // A cancelled share takes the error branch even when its error text is empty. The flag falls
    // on every outcome.
    const auto finish = [this](const SocialAnswer& answer) {
        if (answer.cancelled || !answer.error.empty())
            Logging::Log("ShareLink Error: " + answer.error);
        else
            Logging::Log(answer.postId.empty() ? "ShareLink success!" : answer.postId);
        m_IsSharing = false;
    };
    Platform::Social().ShareLink(Platform::Settings().web.sharedPicture, {}, {}, {this, finish});
}

void SocialNetworkManager::ShareImage(std::span<const std::byte> /*imageBytes*/) {
    m_IsSharing = true;
    const auto finish = [this](const SocialAnswer&) {
        const auto& token = Platform::Social().CurrentToken();
        // The granted permissions are read from the client's token, as a login can end without
        // them. There may be no token at all, so that is tested first.
        const bool mayPublish = token && std::ranges::count(token->permissions, kPublishPermission) > 0;
        Logging::Log(mayPublish ? "Has publish_actions permission." : "Does not have publish_actions permission.");
        m_IsSharing = false;
    };
    Platform::Social().LogInWithPublishPermissions({kPublishPermission}, {this, finish});
}

} // namespace plink
