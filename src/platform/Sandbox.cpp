/*
 * Plays the desktop with plain public members: questions are answered from them and requests
 * recorded in them, so a test can arrange and inspect everything directly.
 */
#include "platform/Sandbox.h"

namespace plink {

std::string Sandbox::Fingerprint(const std::filesystem::path& dataFolder) const {
    return deviceName.empty() ? dataFolder.string() : deviceName;
}

bool Sandbox::IsOnline(bool /*needsRoute*/) const {
    return online;
}

std::string Sandbox::Language() const {
    return language;
}

std::filesystem::path Sandbox::PicturesFolder(const std::filesystem::path& dataFolder) const {
    return picturesFolder.empty() ? dataFolder / "Pictures" : picturesFolder;
}

// Reports success for any target, though nothing is opened.
bool Sandbox::Open(const std::string& target) {
    opened.push_back(target);
    return true;
}

std::optional<std::string> Sandbox::LoadSecret(const std::string& name) {
    const auto found = keyring.find(name);
    return found == keyring.end() ? std::nullopt : std::optional(found->second);
}

void Sandbox::StoreSecret(const std::string& name, const std::optional<std::string>& secret) {
    // Without a keyring, storing a secret erases the one already there, so that a later LoadSecret
    // finds nothing instead of an outdated value.
    if (secret && hasKeyring)
        keyring[name] = *secret;
    else
        keyring.erase(name);
}

void Sandbox::ScheduleNotification(const LocalNotification& notification) {
    // Scheduling an id again replaces the earlier notification.
    notifications[notification.id] = notification;
}

void Sandbox::CancelNotification(int id) {
    notifications.erase(id);
}

} // namespace plink
