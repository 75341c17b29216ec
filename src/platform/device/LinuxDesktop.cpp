/*
 * Meets the desktop's duties through GLib, libnotify, libsecret and the list of network
 * interfaces, with a default or no effect where one of them is absent. Secrets are read on the
 * calling thread but written by a single worker, so that a keyring waiting to be unlocked does not
 * hold up whoever stores one. Notifications are shown from the timer's thread. At the end the
 * writer gets a short grace, and then its pending calls are cancelled so that its thread can be
 * joined.
 */
#include "platform/device/LinuxDesktop.h"

#include "engine/core/Log.h"
#include "platform/device/Crypto.h"
#include "platform/device/NotificationTimer.h"
#include "platform/requests/WorkerPool.h"
#include "platform/storage/Files.h"

#include <gio/gio.h>
#include <ifaddrs.h>
#include <libnotify/notify.h>
#include <libsecret/secret.h>
#include <net/if.h>

namespace plink {
namespace {

constexpr const char* kAppName = "Plink Island";
constexpr std::chrono::seconds kKeyringGrace{2};
// SHA-256 gives 32 bytes, and each takes two hexadecimal digits: 32 * 2 = 64.
constexpr size_t kFingerprintLength = 64;

// A secret is found again by this schema and its "name" attribute, so a change to either would
// orphan the credentials already stored.
const SecretSchema kSecretSchema{
    .name = "island.plink.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// Without this test the libraries would try to launch a bus of their own.
bool HasSessionBus() {
    const char* runtimeFolder = g_getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    // The variable comes first, then the usual socket in the runtime folder. The error code keeps
    // a folder that cannot be examined from throwing.
    return g_getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtimeFolder && std::filesystem::exists(std::filesystem::path(runtimeFolder) / "bus", ignored));
}

// Looks for an interface that is running, is not loopback and has an IPv4 or IPv6 address. It
// sends nothing, so a network without a way out still counts.
bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        // An entry of the list may have no address at all.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // One comparison tests two flags: running must be set and loopback clear. A running
        // loopback interface leaves both bits after the mask, and so differs from IFF_RUNNING
        // alone.
        found = (family == AF_INET || family == AF_INET6) &&
                (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

// Called on the timer's thread, and so touches nothing of the desktop object. The library is set
// up and shut down again for each notification.
void ShowNotification(const LocalNotification& notification) {
    if (!HasSessionBus() || !notify_init(kAppName))
        return;
    NotifyNotification* bubble = notify_notification_new(notification.title.c_str(), notification.message.c_str(),
                                                         notification.smallIcon.c_str());
    // The hint has the opposite sense to our switch. The call takes over the new variant, so it is
    // not released here.
    notify_notification_set_hint(bubble, "suppress-sound", g_variant_new_boolean(!notification.sound));
    if (!notify_notification_show(bubble, nullptr))
        Log::Info("[Desktop] There is no notification service.");
    g_object_unref(bubble);
    notify_uninit();
}

class LinuxDesktop : public Desktop {
public:
    ~LinuxDesktop() override {
        // The keyring may be waiting for a password that never comes.
        m_KeyringWriter.WaitUntilIdle(kKeyringGrace);
        // A keyring call that is still blocked now returns, and jobs still queued give up as they
        // start. Without this the pool's destructor, which runs what is left and joins its thread,
        // could wait for ever.
        g_cancellable_cancel(m_Quitting.get());
    }

    // Derived from the machine and the folder, so that it comes back after the folder is emptied, and kept in the
    // folder, so that it stays when either is renamed.
    std::string Fingerprint(const std::filesystem::path& dataFolder) const override {
        const std::filesystem::path file = dataFolder / "device";
        // A file of another length, such as an empty or truncated one, is passed over and written
        // anew.
        if (const auto kept = ReadWholeFile(file); kept && kept->size() == kFingerprintLength)
            return *kept;
        std::string machine = ReadWholeFile("/etc/machine-id").value_or("");
        // The host name stands in when the machine has no id of its own.
        if (machine.empty())
            machine = g_get_host_name();
        // The canonical path gives one result for a folder reached by different links. The folder
        // must exist by now, or canonical throws.
        std::string fingerprint =
            Crypto::ToHex(Crypto::Sha256(kAppName + machine + std::filesystem::canonical(dataFolder).string()));
        // A failure to store is no failure here: the same value can be derived again next time
        // from the same machine and path.
        if (const std::error_code error = ReplaceFile(file, fingerprint))
            Log::Warning("[Desktop] The device id cannot be stored: " + error.message());
        return fingerprint;
    }

    bool IsOnline(bool needsRoute) const override { return !needsRoute || HasNetworkInterface(); }

    std::string Language() const override {
        // The first entry is the preferred one. "pt_BR.UTF-8" is cut at the underscore to "pt"; a
        // name with none of the three marks is kept whole.
        const std::string locale = g_get_language_names()[0];
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        // "C.UTF-8" has already been cut to "C", so it ends as "en" too.
        return language == "C" || language == "POSIX" ? "en" : language;
    }

    std::filesystem::path PicturesFolder(const std::filesystem::path& /*dataFolder*/) const override {
        // The string belongs to GLib and must not be freed. It is null when no such folder is
        // configured.
        const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
        return folder ? folder : std::filesystem::path(g_get_home_dir()) / "Pictures";
    }

    bool Open(const std::string& target) override {
        // An absolute path becomes a file URI, and anything else is copied as it is, so that both
        // branches give memory for g_free to release. A failed conversion gives null, which counts
        // as not opened.
        char* address =
            target.starts_with('/') ? g_filename_to_uri(target.c_str(), nullptr, nullptr) : g_strdup(target.c_str());
        const bool opened = address && g_app_info_launch_default_for_uri(address, nullptr, nullptr);
        g_free(address);
        if (!opened)
            Log::Warning("[Desktop] There is no program to open this with.");
        return opened;
    }

    // Blocks the caller until the keyring answers. A missing secret and a failed look-up both give
    // nothing.
    std::optional<std::string> LoadSecret(const std::string& name) override {
        char* found = HasSessionBus()
                          ? secret_password_lookup_sync(&kSecretSchema, nullptr, nullptr, "name", name.c_str(), nullptr)
                          : nullptr;
        if (!found)
            return std::nullopt;
        std::string secret = found;
        // The library's own function also wipes its copy before releasing it.
        secret_password_free(found);
        return secret;
    }

    void StoreSecret(const std::string& name, const std::optional<std::string>& secret) override {
        if (!HasSessionBus())
            return;
        // The job holds copies of the name and the secret, as it may run after the caller's are
        // gone. A single strand keeps a store and a later removal in the order asked for.
        m_KeyringWriter.Post("keyring", [name, secret, quitting = m_Quitting.get()] {
            if (!secret)
                secret_password_clear_sync(&kSecretSchema, quitting, nullptr, "name", name.c_str(), nullptr);
            else if (!secret_password_store_sync(&kSecretSchema, SECRET_COLLECTION_DEFAULT, kAppName, secret->c_str(),
                                                 quitting, nullptr, "name", name.c_str(), nullptr))
                Log::Info("[Desktop] There is no keyring, so credentials last only until the game ends.");
        });
    }

    void ScheduleNotification(const LocalNotification& notification) override { m_Timer.Schedule(notification); }
    void CancelNotification(int id) override { m_Timer.Cancel(id); }

private:
    // Declared before the writer, and therefore destroyed after it, because the jobs hold its bare
    // pointer.
    std::unique_ptr<GCancellable, void (*)(void*)> m_Quitting{g_cancellable_new(), g_object_unref};
    WorkerPool m_KeyringWriter{1};
    NotificationTimer m_Timer{ShowNotification};
};

} // namespace

std::unique_ptr<Desktop> MakeLinuxDesktop() {
    return std::make_unique<LinuxDesktop>();
}

} // namespace plink
