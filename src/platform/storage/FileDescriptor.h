#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace plink {

// An open file or folder, closed with this object. When opening fails it tests false, and errno says why.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~FileDescriptor() {
        if (m_Number >= 0)
            close(m_Number);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

} // namespace plink
