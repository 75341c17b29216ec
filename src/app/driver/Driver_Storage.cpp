// The data folder in the conditions that stop a start: read-only, in use by another copy, on a full disk, or with a
// store that cannot be opened. Each is brought about for real, so that the game finds it as it would on a device.
#include "app/driver/Driver.h"
#include "platform/storage/FolderLock.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace plink {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr const char* kStoreName = "preferences.db";
constexpr const char* kKeptStoreName = "preferences.db.kept";

void SetWritable(const fs::path& folder, bool writable) {
    std::error_code ignored;
    const fs::perms folderPerms = writable
                                      ? fs::perms::owner_all
                                      : fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder, folderPerms, ignored);
    for (fs::directory_iterator entry(folder, ignored), end; !ignored && entry != end; entry.increment(ignored)) {
        if (entry->is_regular_file(ignored))
            fs::permissions(entry->path(),
                            writable ? fs::perms::owner_read | fs::perms::owner_write
                                     : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                            ignored);
    }
}

// While it lives, the process writes as a user without rights to the folder: rights do not bind the superuser.
class WithoutRights {
public:
    WithoutRights() : m_Switched(geteuid() == 0 && setegid(kNobody) == 0 && seteuid(kNobody) == 0) {}
    ~WithoutRights() {
        if (m_Switched && (seteuid(0) != 0 || setegid(0) != 0))
            Log::Fatal("[Driver] Cannot take back the rights that a start without them gave up");
    }

private:
    bool m_Switched;
};

// While it lives, no file can grow, as on a full disk.
class NoRoomToGrow {
public:
    NoRoomToGrow() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit none{0, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomToGrow() {
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    rlimit m_Before{};
    sighandler_t m_Handler;
};

} // namespace

fs::path Driver::DataFolder() const {
    return m_Device.empty() ? m_Deployment.dataFolder : m_Deployment.dataFolder / ("devices/" + m_Device);
}

// `storage read-only|in-use|full|unopenable|sound`: quits, and the next start finds the data folder so.
void Driver::ArrangeStorage(const Command& command) {
    static const std::map<std::string, StorageCondition, std::less<>> kConditions = {
        {"sound", StorageCondition::Sound},           {"read-only", StorageCondition::ReadOnly},
        {"in-use", StorageCondition::InUse},          {"full", StorageCondition::Full},
        {"unopenable", StorageCondition::Unopenable},
    };
    const auto condition = kConditions.find(command.Text(0));
    if (condition == kConditions.end())
        throw CommandFailure("there is no storage condition " + command.Text(0));
    Quit();
    const fs::path folder = DataFolder();
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    // Undo the last condition first.
    m_OtherCopy.reset();
    if (fs::is_directory(folder / kStoreName, ignored)) {
        fs::remove_all(folder / kStoreName, ignored);
        fs::rename(folder / kKeptStoreName, folder / kStoreName, ignored);
    }
    m_Storage = condition->second;

    if (m_Storage == StorageCondition::InUse) {
        m_OtherCopy = std::make_shared<FolderLock>(folder);
    } else if (m_Storage == StorageCondition::Unopenable) {
        fs::rename(folder / kStoreName, folder / kKeptStoreName, ignored);
        fs::create_directory(folder / kStoreName, ignored);
    }
}

std::optional<StartProblem> Driver::StartPlatform(const Deployment& deployment) {
    if (m_Storage == StorageCondition::Full) {
        const NoRoomToGrow fullDisk;
        return Platform::Start(deployment, &World());
    }
    if (m_Storage == StorageCondition::ReadOnly) {
        SetWritable(deployment.dataFolder, false);
        std::optional<StartProblem> problem;
        {
            const WithoutRights user;
            problem = Platform::Start(deployment, &World());
        }
        SetWritable(deployment.dataFolder, true);
        return problem;
    }
    return Platform::Start(deployment, &World());
}

} // namespace plink
