/*
 * Connects the platform's push service to the log. Registering installs the two handlers and then
 * asks for permission, whose outcome ends in LogTaskCompletion. Nothing that arrives is stored
 * here, so each handler works from its argument alone.
 */
#include "services/push/Halyard_OneSignalManager.h"

#include "foundation/Logging.h"
#include "platform/Platform.h"
#include "platform/services/PushMessages.h"

#include <fmt/format.h>

namespace plink {

void Halyard_OneSignalManager::RegisterListener() {
    PushMessages& push = Platform::Push();
    push.SetAutomaticRegistration(false);
    // Both handlers are virtual, so a pointer to either reaches the override of a derived class
    // without another registration.
    push.SetListener({this, &Halyard_OneSignalManager::OnMessageReceived},
                     {this, &Halyard_OneSignalManager::OnTokenReceived});
    Logging::Log("[Halyard_OneSignalManager] The push listener is registered.");
    // The returned bool is dropped: a cancelled or failed request is logged and the listener stays
    // in place.
    push.RequestPermission({this, [](const PushPermission& task) { LogTaskCompletion(task, "RequestPermission"); }});
}

void Halyard_OneSignalManager::UnregisterListener() {
    Logging::Log("[Halyard_OneSignalManager] Removing the push listener.");
    Platform::Push().RemoveListener();
}

void Halyard_OneSignalManager::OnMessageReceived(const PushMessage& message) {
    Logging::Log("Received a new message");
    // A message may come without a notification, for instance with data alone.
    if (message.notification) {
        Logging::Log("title: " + message.notification->title);
        Logging::Log("body: " + message.notification->body);
    }
    if (!message.from.empty())
        Logging::Log("from: " + message.from);
    if (!message.link.empty())
        Logging::Log("link: " + message.link);
    if (!message.data.empty())
        Logging::Log("data:");
    for (const auto& [key, value] : message.data)
        Logging::Log(fmt::format("  {}: {}", key, value));
}

void Halyard_OneSignalManager::OnTokenReceived(const std::string& /*token*/) {
    Logging::Log("[Halyard_OneSignalManager] Received a registration token.");
}

// Cancelled and Failed leave the switch by break and share the false at the end.
bool Halyard_OneSignalManager::LogTaskCompletion(const PushPermission& task, const std::string& operation) {
    switch (task.outcome) {
    case PushPermission::Outcome::Completed:
        Logging::Log(operation + " completed");
        return true;
    case PushPermission::Outcome::Cancelled:
        Logging::Log(operation + " canceled.");
        break;
    case PushPermission::Outcome::Failed:
        Logging::Log(operation + " encounted an error.");
        // Code "7" with text "denied" is logged as "Error.7: denied", and without a code the text
        // stands alone.
        for (const PushPermission::Error& error : task.errors)
            Logging::Log(error.code.empty() ? error.text : "Error." + error.code + ": " + error.text);
        break;
    }
    return false;
}

} // namespace plink
