#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plink {

class StorageProblems;
enum class Durability;

// The save files in the data folder, named by a relative path such as "Data/troop.dat". A write or a deletion waits
// in memory until the platform commits the frame, and a read sees it at once. The commit has three steps:
//
//     Prepare()   each new content goes to "name.next", beside the file that it replaces
//     ...         the preference store commits the frame's values and Prepared(), the digests, in one transaction
//     Finish()    each "name.next" becomes "name"; each deleted file goes
//
// That transaction is the one commit point: at the next start, a "name.next" whose digest it holds becomes the file,
// and any other is dropped. So the files and the preferences are always of the same frame. When the disk refuses a
// step, the problem is reported, the last committed state stays, and the platform tries again.
class SaveFiles {
public:
    // Maps a name to the digest of its committed content; an empty digest is a committed deletion.
    using Digests = std::map<std::string, std::string, std::less<>>;

    // Brings the files to the committed state: finishes what a kill interrupted after the commit point, and drops
    // what it interrupted before.
    SaveFiles(std::filesystem::path folder, Durability durability, StorageProblems& problems, Digests committed);

    // Nothing when there is no such file. One that cannot be read, or is not the content that was committed, is set
    // aside as damaged.
    std::optional<std::string> Read(const std::string& name);
    // Creates the folders on the way.
    void Write(const std::string& name, std::string bytes);
    void Delete(const std::string& name);
    static constexpr std::string_view kDamaged = "damaged";
    // Renames the file at once, so that no later save overwrites it; it is kept as "name.WHY-1" and so on. Only a
    // damaged one is reported to the player.
    void SetAside(const std::string& name, std::string_view why = kDamaged);

    // False when the disk refuses, and then the frame must not commit.
    bool Prepare();
    const Digests& Prepared() const { return m_Prepared; }
    // After the commit point.
    void Finish();

private:
    std::filesystem::path Path(std::string_view name) const;
    void Recover(const std::string& name, const std::string& digest);
    void DropUnknownDrafts();

    std::filesystem::path m_Folder;
    Durability m_Durability;
    StorageProblems& m_Problems;
    Digests m_Committed;
    // Nothing for a deletion.
    std::map<std::string, std::optional<std::string>, std::less<>> m_Changes;
    Digests m_Prepared;
};

} // namespace plink
