#pragma once

#include "platform/storage/SaveFiles.h"

#include <filesystem>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace plink {

class Sqlite;
class StorageProblems;
enum class Durability;

// Integers, floats and texts that are kept between runs, by key. Reads and writes only touch memory; the platform
// commits all of a frame's changes as one transaction, together with the digests of the save files that the frame
// changed. A key that holds another type reads as the fallback.
class PreferenceStore {
public:
    // A damaged store is moved aside and reported, and an empty one takes its place. Throws StorageError when
    // there may be a sound store that cannot be opened now.
    PreferenceStore(std::filesystem::path file, Durability durability, StorageProblems& problems);
    ~PreferenceStore();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // One integer from a store that cannot be opened for use, read without locking or changing anything. Nothing when
    // it cannot be read; the value may then be of any commit.
    static std::optional<int> ReadIntUntouched(const std::filesystem::path& file, std::string_view key);

    // The digests of the save files, as of the last commit.
    const SaveFiles::Digests& CommittedFiles() const { return m_Files; }

    // Stores every change and every file digest, or none. After a failure the changes stay in memory for the next
    // commit.
    bool Commit(const SaveFiles::Digests& files = {});
    // Makes sure that what is committed also survives a power cut.
    void Sync();

    // For a store whose values its reader cannot take: it is moved aside and reported as damaged, like one that
    // SQLite cannot read, and an empty one takes its place. Changes that were not committed go with it.
    void ReplaceDamaged(std::string_view reason);

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    // False when the store is damaged.
    bool Open(Durability durability);
    void SetAside(std::string_view reason);
    void WriteChanges(const SaveFiles::Digests& files);

    std::filesystem::path m_File;
    Durability m_Durability;
    StorageProblems& m_Problems;
    std::unique_ptr<Sqlite> m_Database;
    std::map<std::string, Value, std::less<>> m_Values;
    SaveFiles::Digests m_Files;
    // Some keys change every second, so the list of changes reuses its memory.
    std::pmr::unsynchronized_pool_resource m_ChangedKeysMemory;
    std::pmr::set<std::pmr::string> m_ChangedKeys{&m_ChangedKeysMemory};
};

} // namespace plink
