/*
 * Starts the game's services as one block, hands out references to them and commits changed data
 * at the end of each frame. The services sit in an optional inside an engine system; until Start
 * has filled it, the system's frame hooks do nothing and the accessors end in a fatal log. A frame
 * begins with the requests and ends with the sheets, then the listeners of beforeCommit, then the
 * commit of save files and preferences together. After a failed commit the frames wait a moment
 * before they try again, while pause, shutdown and explicit saves do not wait.
 */
#include "platform/Platform.h"

#include "engine/Engine.h"
#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/Sandbox.h"
#include "platform/cloud/Cloud.h"
#include "platform/cloud/HttpClient.h"
#include "platform/device/Crypto.h"
#include "platform/device/Device.h"
#include "platform/device/LinuxDesktop.h"
#include "platform/requests/Requests.h"
#include "platform/services/Advertisements.h"
#include "platform/services/Analytics.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PushMessages.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/SocialLogin.h"
#include "platform/services/sheets/Sheets.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveFiles.h"
#include "platform/storage/StorageProblems.h"

namespace plink {
namespace {

// Keeps a refusing disk from being tried again in every frame.
constexpr double kCommitRetrySeconds = 1.0;

// Shared by the running store and ReadIntUntouched, so that both look at the same file.
std::filesystem::path PreferenceFile(const Deployment& deployment) {
    return deployment.dataFolder / "preferences.db";
}

// Every service, in the order in which they need each other.
struct Services {
    Services(const Deployment& deployment, Sandbox* sandbox) : settings(deployment), sandbox(sandbox) {}

    // Members are made in the order in which they stand here and destroyed in reverse, so an
    // initialiser may use only what stands above it. This one is a copy, so the services do not
    // depend on the life of the deployment given to Start.
    const Deployment settings;
    Sandbox* const sandbox;
    const std::unique_ptr<Desktop> realDesktop = sandbox ? nullptr : MakeLinuxDesktop();
    // Exactly one of the two exists; the services below need not know which.
    Desktop& desktop = sandbox ? *sandbox : *realDesktop;
    const Durability durability = sandbox ? Durability::SurvivesKill : Durability::SurvivesPowerCut;

    // Stands above the stores so that the folder is claimed before they open their files in it and
    // given up only after they are gone.
    FolderLock lock{settings.dataFolder};
    StorageProblems problems{&Time::SinceStart};
    PreferenceStore preferences{PreferenceFile(settings), durability, problems};
    // Needs the open preferences, whose last transaction tells which save files count as
    // committed.
    SaveFiles files{settings.dataFolder, durability, problems, preferences.CommittedFiles()};
    Device device{settings, desktop};
    CredentialStore credentials{desktop, device.Id()};

    Requests requests{Engine::Get().GetMailbox(), settings.requestTimeoutSeconds, sandbox};
    Cloud cloud{settings, requests, sandbox};
    HttpClient http{requests};

    Sheets sheets{requests};
    Advertisements advertisements{sheets, device};
    SocialLogin social{sheets, requests, credentials, device};
    ShareSheet share{sheets, desktop};
    Analytics analytics{settings.dataFolder / "analytics.jsonl"};
    // The device id goes in only as a hash, and the "push " before it keeps the result different
    // from a plain hash of the id.
    PushMessages push{settings.dataFolder / "push", Crypto::ToHex(Crypto::Sha256("push " + device.Id())), requests};
    LocalNotifications notifications{desktop};
};

class PlatformSystem : public System {
public:
    std::optional<Services> services;
    // Lies outside the services, so that listeners can be added before Start.
    Event<> beforeCommit;
    // The last commit failed, so the disk holds less than the game.
    bool isBehind = false;

    // The frame's one commit point is the transaction that stores its preferences with the digests of its new save
    // files, which wait beside the old ones until then. So the items and their prices are saved together or not at all.
    bool Commit() {
        SaveFiles& files = services->files;
        // If the files cannot be prepared, the preferences are not committed either, so neither
        // gets ahead of the other.
        if (!files.Prepare() || !services->preferences.Commit(files.Prepared())) {
            // A failure at 12.0 seconds makes the frames wait until 13.0.
            m_NextCommitTime = Time::SinceStart() + kCommitRetrySeconds;
            isBehind = true;
            return false;
        }
        // Only now may the new files replace the old ones. Done before the transaction, an
        // interruption could leave new files beside old preferences.
        files.Finish();
        isBehind = false;
        return true;
    }

    void OnBeginFrame() override {
        if (services)
            services->requests.Update();
    }

    void OnEndFrame() override {
        if (!services)
            return;
        // Comes before the gathering, so that what the sheets change still gets into this frame's
        // commit.
        services->sheets.Update();
        GatherChanges();
        if (Time::SinceStart() >= m_NextCommitTime)
            Commit();
    }

    void OnPause(bool paused) override {
        if (!services)
            return;
        if (paused)
            SaveDurably();
        else
            services->push.CheckInbox();
    }

    void OnShutdown() override {
        if (!services)
            return;
        // Nobody will try again, so the loss must be said.
        if (!SaveDurably())
            Log::Error("[Storage] The game ends with progress that could not be saved; it is lost.");
        services->requests.Finish();
    }

    bool SaveDurably() {
        GatherChanges();
        const bool isSaved = Commit();
        // Runs even after a failed commit, for the sake of earlier commits. The result speaks of
        // this commit alone.
        services->preferences.Sync();
        return isSaved;
    }

private:
    void GatherChanges() {
        // Listeners go first, so that events they log are in the flush that follows.
        beforeCommit.Raise();
        services->analytics.Flush();
    }

    // Zero lets the first frame commit at once.
    double m_NextCommitTime = 0.0;
};

Services& Running() {
    std::optional<Services>& services = Local<PlatformSystem>().services;
    if (!services)
        Log::Fatal("[Platform] Used before Platform::Start.");
    return *services;
}

} // namespace

std::optional<StartProblem> Platform::Start(const Deployment& deployment, Sandbox* sandbox) {
    // A second emplace would destroy the running services and every reference handed out to them.
    if (IsStarted())
        return StartProblem{.detail = "The platform is already running."};
    if (std::string problem = deployment.Problem(); !problem.empty())
        return StartProblem{.detail = std::move(problem)};
    // If a constructor throws, the members already made are destroyed, the folder lock among them,
    // and the optional stays empty. Start can then be called again.
    try {
        Local<PlatformSystem>().services.emplace(deployment, sandbox);
    } catch (const StorageError& error) {
        return StartProblem{.fault = error.Fault(), .detail = error.what()};
    } catch (const std::runtime_error& error) {
        return StartProblem{.detail = error.what()};
    }
    return std::nullopt;
}

std::optional<int> Platform::ReadIntUntouched(const Deployment& deployment, std::string_view key) {
    return PreferenceStore::ReadIntUntouched(PreferenceFile(deployment), key);
}

bool Platform::IsStarted() {
    // The engine is asked about first, so that Local is reached only when there is one.
    return Engine::Exists() && Local<PlatformSystem>().services.has_value();
}

Event<>& Platform::OnBeforeCommit() {
    return Local<PlatformSystem>().beforeCommit;
}

bool Platform::Commit() {
    // Before Start there is nothing to save, which counts as success.
    return !IsStarted() || Local<PlatformSystem>().Commit();
}

bool Platform::HasUnsavedChanges() {
    return IsStarted() && Local<PlatformSystem>().isBehind;
}

bool Platform::SaveNow() {
    return !IsStarted() || Local<PlatformSystem>().SaveDurably();
}

// clang-format off
const Deployment& Platform::Settings() { return Running().settings; }
PreferenceStore& Platform::Preferences() { return Running().preferences; }
SaveFiles& Platform::Files() { return Running().files; }
CredentialStore& Platform::Credentials() { return Running().credentials; }
StorageProblems& Platform::Problems() { return Running().problems; }
Cloud& Platform::GetCloud() { return Running().cloud; }
HttpClient& Platform::Http() { return Running().http; }
Device& Platform::GetDevice() { return Running().device; }
Advertisements& Platform::Ads() { return Running().advertisements; }
SocialLogin& Platform::Social() { return Running().social; }
Analytics& Platform::GetAnalytics() { return Running().analytics; }
PushMessages& Platform::Push() { return Running().push; }
LocalNotifications& Platform::Notifications() { return Running().notifications; }
ShareSheet& Platform::Share() { return Running().share; }
SheetTexts& Platform::Texts() { return Running().sheets.Texts(); }
// clang-format on

void Platform::WaitForRequests() {
    if (IsStarted())
        Running().requests.WaitUntilIdle();
}

} // namespace plink
