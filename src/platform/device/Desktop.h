#pragma once

#include "platform/services/LocalNotification.h"

#include <filesystem>
#include <optional>
#include <string>

namespace plink {

// All that the platform asks of the machine outside its own folders. LinuxDesktop is the real one; tests and the driver
// use a Sandbox.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Tells this installation from every other.
    virtual std::string Fingerprint(const std::filesystem::path& dataFolder) const = 0;
    // `needsRoute` is false when the cloud is on this machine.
    virtual bool IsOnline(bool needsRoute) const = 0;
    virtual std::string Language() const = 0;
    virtual std::filesystem::path PicturesFolder(const std::filesystem::path& dataFolder) const = 0;
    // Hands an address, a file or a folder to the user's program for it.
    virtual bool Open(const std::string& target) = 0;

    virtual std::optional<std::string> LoadSecret(const std::string& name) = 0;
    // Nothing removes the secret.
    virtual void StoreSecret(const std::string& name, const std::optional<std::string>& secret) = 0;

    virtual void ScheduleNotification(const LocalNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
};

} // namespace plink
