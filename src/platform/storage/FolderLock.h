#pragma once

#include "platform/storage/FileDescriptor.h"

namespace plink {

// Keeps every other copy of the game out of a folder. The lock ends with this object, or with the process however that
// ends.
class FolderLock {
public:
    // Creates the folder, open to its owner only. Throws StorageError with a message for the log.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    int m_CreateError;
    FileDescriptor m_Folder;
};

} // namespace plink
