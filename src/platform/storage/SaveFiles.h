#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace plink {

class StorageProblems;
enum class Durability;

// The save files in the data folder, named by a relative path such as "Data/troop.dat". A file is replaced at once and
// atomically, so always before the frame's preferences are committed. When the disk refuses a write, the old file
// stays, the problem is reported and the platform keeps trying; until it succeeds no preference is committed either,
// so that the saved state never holds a price without its item.
class SaveFiles {
public:
    SaveFiles(std::filesystem::path folder, Durability durability, StorageProblems& problems);

    // Nothing when there is no such file. One that cannot be read is set aside.
    std::optional<std::string> Read(const std::string& name);
    // Creates the folders on the way. False when the write has to wait for another try.
    bool Write(const std::string& name, std::string bytes);
    void Delete(const std::string& name);
    // For a file whose content makes no sense: renames it, so that no later save overwrites it, and reports that.
    void SetAside(const std::string& name);

    // Tries the waiting writes again; true when none is left.
    bool Flush();

private:
    bool Store(const std::string& name, const std::string& bytes);

    std::filesystem::path m_Folder;
    Durability m_Durability;
    StorageProblems& m_Problems;
    std::map<std::string, std::string> m_Waiting;
};

} // namespace plink
