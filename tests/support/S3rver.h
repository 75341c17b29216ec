#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace plink {

struct Deployment;

// An outside S3-compatible object store on a free loopback port, with the buckets "development" and "production", for
// as long as this object lives. `scripts/install-packages --with-npm` installs it.
class S3rver {
public:
    // Keeps its objects below the folder. Throws when it cannot start.
    explicit S3rver(const std::filesystem::path& folder);
    ~S3rver();
    S3rver(const S3rver&) = delete;
    S3rver& operator=(const S3rver&) = delete;

    // Sets the store's address, and the keys of the player and the admin.
    void Configure(Deployment& deployment) const;
    const std::string& Url() const { return m_Url; }

private:
    void Stop() const;

    pid_t m_Process = 0;
    std::string m_Url;
};

} // namespace plink
