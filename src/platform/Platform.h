#pragma once

#include "engine/scene/Callback.h"
#include "platform/Deployment.h"
#include "platform/storage/StorageFault.h"

#include <optional>
#include <string>
#include <string_view>

namespace plink {

class Advertisements;
class Analytics;
class Cloud;
class CredentialStore;
class Device;
class HttpClient;
class LocalNotifications;
class PreferenceStore;
class PushMessages;
class Sandbox;
class SaveFiles;
class ShareSheet;
class SheetTexts;
class SocialLogin;
class StorageProblems;

// Why the platform cannot start: what the disk refused, if it was the disk, and a text for the log that names the
// folder or file and the system's own words.
struct StartProblem {
    std::optional<StorageFault> fault;
    std::string detail;
};

// The game's door to storage, the cloud, the device and its services:
//
//     Platform::Preferences().SetInt("volume", 3);
//
// It is started once for each run of the engine, before the first scene loads, and ends with the engine. After each
// frame, and on pause and quit, it makes what has changed durable; the game need never commit.
class Platform {
public:
    // Says why when the platform cannot start, as when another copy of the game is using the data folder. With a
    // sandbox, which must outlive the engine, nothing reaches the real desktop.
    [[nodiscard]] static std::optional<StartProblem> Start(const Deployment& deployment, Sandbox* sandbox = nullptr);
    static bool IsStarted();
    // One integer of the stored preferences, for a platform that could not start; see PreferenceStore.
    static std::optional<int> ReadIntUntouched(const Deployment& deployment, std::string_view key);

    static const Deployment& Settings();

    static PreferenceStore& Preferences();
    static SaveFiles& Files();
    static CredentialStore& Credentials();
    static StorageProblems& Problems();

    // Raised before the commit of each frame, pause and quit, for whoever still holds changes back.
    static Event<>& OnBeforeCommit();
    // Commits at once, without that event. False when the disk refuses, and the changes wait for the next commit.
    static bool Commit();
    // Gathers every change, as before the commit of a frame, and makes it durable. False when the disk refuses: what
    // changed since the last commit is lost if the game ends now.
    static bool SaveNow();
    // The last commit failed: what changed since the one before would be lost if the game ended now.
    static bool HasUnsavedChanges();

    static Cloud& GetCloud();
    static HttpClient& Http();
    static Device& GetDevice();

    static Advertisements& Ads();
    static SocialLogin& Social();
    static Analytics& GetAnalytics();
    static PushMessages& Push();
    static LocalNotifications& Notifications();
    static ShareSheet& Share();
    static SheetTexts& Texts();

    // Blocks until every network request under way has ended, so that its answer arrives in the next frame. For tests
    // and the driver, whose frames outrun any network.
    static void WaitForRequests();
};

} // namespace plink
