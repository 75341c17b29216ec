#pragma once

#include "platform/device/Desktop.h"

#include <map>
#include <vector>

namespace plink {

// Something that goes wrong with one cloud request.
struct CloudFault {
    enum class Kind {
        // The request is not carried out and fails in the next frame.
        Fail,
        // The request is not carried out and fails after the time-out, in game time.
        TimeOut,
        // The request is carried out, but fails after the time-out all the same.
        LoseAnswer,
        // The process is killed with SIGKILL, before or after the request is carried out.
        KillBefore,
        KillAfter,
    };

    // Which request, counted as in Sandbox::cloudRequests: the first is 1.
    int request = 1;
    Kind kind = Kind::Fail;
};

// The world around the game as tests and the driver arrange it. It stands in for the desktop, records what the game
// asks of it, and outlives the engine, so that it keeps secrets across a restart as a keyring would. In a sandbox the
// embedded cloud answers every request in the next frame, and nothing waits for the disk.
//
// Advertisements, logins, shares and push messages are scripted on the services themselves.
class Sandbox : public Desktop {
public:
    // While false the device is unreachable and every request fails.
    bool online = true;
    // Sandboxes with one name are one device, whatever their data folders. Empty makes each data folder a device.
    std::string deviceName;
    std::string language = "en";
    // Empty means "Pictures" in the data folder.
    std::filesystem::path picturesFolder;
    bool hasKeyring = true;
    std::optional<CloudFault> fault;

    // Each cloud request made while online, such as "put users/17/uad.txt", "db-get LIV/UDID/4f" or "sign-in".
    std::vector<std::string> cloudRequests;
    std::map<std::string, std::string> keyring;
    // The addresses and files handed to other programs.
    std::vector<std::string> opened;
    // What is scheduled and not cancelled, by id.
    std::map<int, LocalNotification> notifications;

private:
    std::string Fingerprint(const std::filesystem::path& dataFolder) const override;
    bool IsOnline(bool needsRoute) const override;
    std::string Language() const override;
    std::filesystem::path PicturesFolder(const std::filesystem::path& dataFolder) const override;
    bool Open(const std::string& target) override;
    std::optional<std::string> LoadSecret(const std::string& name) override;
    void StoreSecret(const std::string& name, const std::optional<std::string>& secret) override;
    void ScheduleNotification(const LocalNotification& notification) override;
    void CancelNotification(int id) override;
};

} // namespace plink
