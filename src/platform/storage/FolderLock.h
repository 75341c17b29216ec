#pragma once

#include "platform/storage/FileDescriptor.h"

namespace plink {

// Keeps every other copy of the game out of a folder. The lock ends with this object, or with the process however that
// ends.
class FolderLock {
public:
    // Creates the folder, open to its owner only. Throws std::runtime_error with a message for the user.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor m_Folder;
};

} // namespace plink
