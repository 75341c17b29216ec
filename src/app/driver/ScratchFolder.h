#pragma once

#include "app/driver/Command.h"

#include <cstdlib>
#include <filesystem>

namespace plink {

// Holds the data and the cloud of a run that names no folders, and is removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder() : m_Path(std::filesystem::temp_directory_path() / "plink-drive-XXXXXX") {
        if (!mkdtemp(m_Path.data()))
            throw CommandFailure("cannot make a folder like " + m_Path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    std::filesystem::path operator/(const char* name) const { return std::filesystem::path(m_Path) / name; }

private:
    std::string m_Path;
};

} // namespace plink
