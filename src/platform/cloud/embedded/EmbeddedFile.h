#pragma once

#include "platform/storage/Sqlite.h"

#include <optional>

namespace plink {

class Deadline;

// The one SQLite file that holds the embedded cloud, shared by every program that is given its folder. It is opened at
// the first request. While it is damaged every request fails: starting afresh would make all accounts read as missing.
class EmbeddedFile {
public:
    EmbeddedFile(std::filesystem::path file, Durability durability)
        : m_File(std::move(file)), m_Durability(durability) {}

    // The connection, which waits for other programs' writes until the deadline.
    Sqlite& Use(const Deadline& deadline);
    // A number that this file has never given before, as 16 digits. Call it inside a transaction.
    std::string NextSerial();

private:
    void Open();

    std::filesystem::path m_File;
    Durability m_Durability;
    std::optional<Sqlite> m_Database;
};

} // namespace plink
