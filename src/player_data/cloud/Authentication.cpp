/*
 * Signs the device in to the cloud and keeps a copy of the account in m_User. Enabling starts a
 * check of the cloud's dependencies, and only its answer sets m_Auth, which the requests below
 * test before they send anything. With m_Auth set, the database is initialised and the push
 * listener registered. Each request hands the cloud a lambda that logs the outcome, and most then
 * call the caller back. m_User is filled both by successful answers and by AuthStateChanged, so
 * either may come first.
 */
#include "player_data/cloud/Authentication.h"

#include "engine/core/Log.h"
#include "foundation/Logging.h"
#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"
#include "player_data/cloud/Database.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "services/push/Halyard_OneSignalManager.h"

#include <fmt/format.h>

namespace plink {

namespace {

// An error without a code gives the bare text; code "7" with text "denied" gives "AuthError.7:
// denied".
std::string FailureText(const SignInAnswer& answer) {
    return answer.errorCode.empty() ? answer.error : fmt::format("AuthError.{}: {}", answer.errorCode, answer.error);
}

// Passes the outcome through, so that a caller can log and branch in one step.
bool LogTaskCompletion(const SignInAnswer& answer, std::string_view operation) {
    Logging::Log(fmt::format("{} {}", operation, answer.succeeded ? "completed" : "encounted an error."));
    if (!answer.succeeded)
        Logging::Log(FailureText(answer));
    return answer.succeeded;
}

void DisplaySignInResult(const CloudAccount& account, int indentLevel) {
    const std::string indent(2 * indentLevel, ' ');
    Logging::Log(fmt::format("{}Created: {}", indent, account.createdUnixSeconds));
    Logging::Log(fmt::format("{}Last Sign-in: {}", indent, account.lastSignInUnixSeconds));
}

} // namespace

// Nothing is usable yet when this returns: m_Auth stays null until HandleDependencies gets an
// answer without a problem.
void Authentication::OnEnable() {
    Platform::GetCloud().CheckDependencies({this, &Authentication::HandleDependencies});
}

void Authentication::OnDisable() {
    // Clearing m_Auth first makes IsInit false, so later requests do nothing, and a second disable
    // finds nothing to remove. A later enable can then initialise afresh.
    if (CloudSignIn* auth = std::exchange(m_Auth, nullptr)) {
        auth->OnStateChanged.Remove(this, &Authentication::AuthStateChanged);
        auth->OnTokenChanged.Remove(this, &Authentication::IdTokenChanged);
    }
    if (Halyard_OneSignalManager::HasInstance())
        Halyard_OneSignalManager::Instance()->UnregisterListener();
}

void Authentication::HandleDependencies(const std::string& problem) {
    if (!problem.empty()) {
        Logging::LogError("[Authentication] Could not resolve the cloud dependencies: " + problem);
        return;
    }
    // A second answer must not pass here, since InitializeCloudAuth would add both handlers again.
    if (!IsRunning() || IsInit())
        return;
    // Sign-in comes before the database and the push listener, so m_Auth is already set when they
    // start.
    InitializeCloudAuth();
    if (Database::HasInstance())
        Database::Instance()->InitializeCloudDatabase();
    if (Halyard_OneSignalManager::HasInstance())
        Halyard_OneSignalManager::Instance()->RegisterListener();
}

void Authentication::InitializeCloudAuth() {
    m_Auth = &Platform::GetCloud().SignIn();
    m_Auth->OnStateChanged.Add(this, &Authentication::AuthStateChanged);
    m_Auth->OnTokenChanged.Add(this, &Authentication::IdTokenChanged);
    // An account that was signed in before the handlers were added may raise no event, so the
    // state is read once by hand.
    AuthStateChanged();
}

void Authentication::AuthStateChanged() {
    const std::optional<CloudAccount>& current = m_Auth->CurrentAccount();
    // Nobody signed in counts as an empty id. An event for the account already held, for instance
    // one that a sign-in answer has just stored, therefore ends here without a second log line.
    if ((current ? current->id : "") == (m_User ? m_User->id : ""))
        return;
    Logging::Log(current ? "[Authentication] Signed in." : "[Authentication] Signed out.");
    m_User = current;
}

void Authentication::IdTokenChanged() {
    // While GetUserToken waits for its answer, a token change starts no further fetch.
    if (m_Auth->CurrentAccount() && !m_IsFetchingToken)
        m_Auth->FetchToken({this, [](const SignInAnswer& answer) { LogTaskCompletion(answer, "Token update"); }});
}

void Authentication::CheckAuthentication(eHost env, AuthenticateSuccessful successAction) {
    if (!IsInit())
        return;
    m_Host = env;
    // The lambda keeps its own env, so a later call with another host does not change what this
    // answer reports. m_Host keeps the latest one for SignupEmail.
    const auto finish = [this, env, successAction](const SignInAnswer& answer) {
        if (!answer.succeeded) {
            Logging::LogError("Anonymous Async is Faulted!");
            Logging::Log(FailureText(answer));
            // A failure is only logged. Connection polls and asks again while the database is not
            // authenticated.
            return;
        }
        m_User = answer.account;
        Log::Info("[Authentication] Signed in anonymously.");
        successAction(answer.account.id, env);
    };
    m_Auth->SignInAnonymously({this, finish});
}

void Authentication::SignupEmail(const std::string& email, const std::string& password,
                                 AuthenticateSuccessful successAction) {
    if (!IsInit())
        return;
    const auto finish = [this, successAction](const SignInAnswer& answer) {
        if (!answer.succeeded) {
            Logging::LogError("[SignupEmail] The account was not created. " + FailureText(answer));
            return;
        }
        m_User = answer.account;
        // The id goes into the preferences before the callback runs, so successAction can already
        // read it there.
        PlayerPreferenceInterface::Instance()->SetAuthentication(answer.account.id);
        // The host is the one from the latest CheckAuthentication, or DEVELOPMENT if there was
        // none.
        successAction(answer.account.id, m_Host);
        Log::Info("[SignupEmail] The account has been created.");
    };
    m_Auth->SignUpWithEmail(email, password, {this, finish});
}

void Authentication::LoginEmail(const std::string& email, const std::string& password, ProcessLogin action) {
    // The caller's action receives the raw answer, failures included. m_User is not set here but
    // follows through AuthStateChanged.
    if (IsInit())
        m_Auth->SignInWithEmail(email, password, std::move(action));
}

void Authentication::SigninAnonymouslyAsync(Callback<> whenDone) {
    if (!IsInit())
        return;
    const auto finish = [whenDone](const SignInAnswer& answer) {
        if (LogTaskCompletion(answer, "Sign-in"))
            DisplaySignInResult(answer.account, 1);
        // Runs after a failure too, so it tells that the attempt has ended, not that it succeeded.
        // If sign-in is not initialised, it does not run at all.
        whenDone();
    };
    m_Auth->SignInAnonymously({this, finish});
}

void Authentication::ReloadUser() {
    if (IsSignedIn("Not signed in, unable to reload user."))
        m_Auth->ReloadAccount({this, [](const SignInAnswer& answer) { LogTaskCompletion(answer, "Reload"); }});
}

void Authentication::GetUserToken() {
    if (!IsSignedIn("Not signed in, unable to get token."))
        return;
    // Set before the request, so that a token change raised by this fetch finds the flag up in
    // IdTokenChanged. The answer lowers it whether or not it succeeded.
    m_IsFetchingToken = true;
    const auto finish = [this](const SignInAnswer& answer) {
        m_IsFetchingToken = false;
        LogTaskCompletion(answer, "User token fetch");
    };
    m_Auth->FetchToken({this, finish});
}

void Authentication::GetUserInfo() const {
    if (IsSignedIn("Not signed in, unable to get info."))
        Logging::Log("[Authentication] An account is signed in.");
}

void Authentication::SignOut() {
    if (!IsInit())
        return;
    Logging::Log("Signing out.");
    // m_User is left alone here; AuthStateChanged empties it once the cloud reports no current
    // account.
    m_Auth->SignOut();
}

void Authentication::DeleteUserAsync(Callback<> whenDone) {
    if (!IsSignedIn("Sign-in before deleting user.")) {
        // Unlike SigninAnonymouslyAsync, this calls back even when there is nothing to do, and
        // does so before returning.
        whenDone();
        return;
    }
    const auto finish = [whenDone](const SignInAnswer& answer) {
        LogTaskCompletion(answer, "Delete user");
        whenDone();
    };
    m_Auth->DeleteAccount({this, finish});
}

// Logs the message when nobody is.
bool Authentication::IsSignedIn(std::string_view otherwise) const {
    // IsInit is tested first because m_Auth is null until then.
    const bool isSignedIn = IsInit() && m_Auth->CurrentAccount();
    if (!isSignedIn)
        Logging::Log(otherwise);
    return isSignedIn;
}

} // namespace plink
