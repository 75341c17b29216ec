#include "platform/storage/FolderLock.h"

#include "platform/storage/StorageFault.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cstring>

namespace plink {
namespace {

// Why the folder could not be made, if it could not.
int Create(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return error.value();
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : m_CreateError(Create(folder)), m_Folder(folder, O_RDONLY | O_DIRECTORY) {
    if (m_Folder && flock(m_Folder.Number(), LOCK_EX | LOCK_NB) == 0)
        return;
    // A folder that could not be made is not there to open, and the reason is the one that made it so.
    const int reason = !m_Folder && errno == ENOENT && m_CreateError ? m_CreateError : errno;
    if (reason == EWOULDBLOCK)
        throw StorageError(StorageFault::InUse,
                           fmt::format("The data folder {} is in use by another copy of the game. Close that copy, or "
                                       "set PLINK_DATA_DIR to another folder.",
                                       folder.string()));
    throw StorageError(FaultOfSystemError(reason),
                       fmt::format("The data folder {} cannot be used: {}.", folder.string(), std::strerror(reason)));
}

} // namespace plink
