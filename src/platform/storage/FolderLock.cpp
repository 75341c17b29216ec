#include "platform/storage/FolderLock.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cstring>

namespace plink {
namespace {

const std::filesystem::path& Created(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return folder;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : m_Folder(Created(folder), O_RDONLY | O_DIRECTORY) {
    if (m_Folder && flock(m_Folder.Number(), LOCK_EX | LOCK_NB) == 0)
        return;
    const int reason = errno;
    if (reason == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("The data folder {} is in use by another copy of the game. Close that "
                                             "copy, or set PLINK_DATA_DIR to another folder.",
                                             folder.string()));
    throw std::runtime_error(
        fmt::format("The data folder {} cannot be used: {}.", folder.string(), std::strerror(reason)));
}

} // namespace plink
