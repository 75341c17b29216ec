#include "platform/cloud/embedded/EmbeddedFile.h"

#include "platform/requests/Deadline.h"

#include <fmt/format.h>

#include <thread>

namespace plink {
namespace {

constexpr std::chrono::milliseconds kOpenRetryDelay{5};

constexpr const char* kTables[] = {
    "objects (bucket TEXT, key TEXT, body TEXT NOT NULL, PRIMARY KEY (bucket, key))",
    // One row for each leaf of the database's tree.
    "nodes (path TEXT PRIMARY KEY, json TEXT NOT NULL) WITHOUT ROWID",
    "accounts (id TEXT PRIMARY KEY, email TEXT, salt TEXT, password_hash TEXT, created, last_sign_in) WITHOUT ROWID",
    "counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID",
};

} // namespace

Sqlite& EmbeddedFile::Use(const Deadline& deadline) {
    // Two programs that create the file at once turn each other away without waiting, so opening is tried again.
    while (!m_Database) {
        try {
            Open();
        } catch (const SqliteError& error) {
            m_Database.reset();
            if (!error.IsBusy() || deadline.HasPassed())
                throw;
            std::this_thread::sleep_for(kOpenRetryDelay);
        }
    }
    m_Database->SetPatience(deadline.MillisecondsLeft());
    return *m_Database;
}

void EmbeddedFile::Open() {
    std::error_code reportedByOpening;
    if (std::filesystem::create_directories(m_File.parent_path(), reportedByOpening))
        std::filesystem::permissions(m_File.parent_path(), std::filesystem::perms::owner_all, reportedByOpening);
    m_Database.emplace(m_File);
    m_Database->UseWriteAheadLog(m_Durability);
    for (const char* table : kTables)
        m_Database->Run(std::string("CREATE TABLE IF NOT EXISTS ") + table);
}

std::string EmbeddedFile::NextSerial() {
    const auto rows = m_Database->Run(
        "INSERT INTO counters VALUES ('serial', 1) ON CONFLICT DO UPDATE SET value = value + 1 RETURNING value");
    return fmt::format("{:016.0f}", AsNumber(rows.at(0).at(0)));
}

} // namespace plink
