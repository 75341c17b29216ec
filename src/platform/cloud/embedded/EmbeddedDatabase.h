#pragma once

#include "platform/cloud/CloudBackend.h"
#include "platform/cloud/embedded/EmbeddedFile.h"

namespace plink {

// The embedded cloud's JSON tree, kept as its leaves by path. An array is one leaf.
class EmbeddedDatabase : public DatabaseBackend {
public:
    EmbeddedDatabase(std::shared_ptr<EmbeddedFile> file, AccountBackend& accounts)
        : m_File(std::move(file)), m_Accounts(accounts) {}

    CloudRead Get(const DatabasePath& path, const Deadline& deadline) override;
    std::string Write(DatabaseVerb verb, const DatabasePath& path, const std::string& json,
                      const Deadline& deadline) override;

private:
    // Throws when nobody is signed in, as a server refuses.
    Sqlite& UseSignedIn(const Deadline& deadline);

    std::shared_ptr<EmbeddedFile> m_File;
    AccountBackend& m_Accounts;
};

} // namespace plink
