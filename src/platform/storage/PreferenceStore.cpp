/*
 * Holds typed values in a map and mirrors them to an SQLite table, with a second table for the
 * digests of the save files. Opening loads both tables into memory. Setters and deletions change
 * the map and note the key; a commit then goes through the noted keys and writes what the map
 * holds for each, or deletes the row when the map has nothing. The notes are cleared only after a
 * successful commit, so a failed one can be repeated. A damaged database is renamed, and a new one
 * is opened under the old name.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/storage/Files.h"
#include "platform/storage/Sqlite.h"
#include "platform/storage/StorageFault.h"
#include "platform/storage/StorageProblems.h"

#include <fmt/format.h>

#include <cstdint>

namespace plink {
namespace {

// Gives the same value in the other's types.
struct Convert {
    int64_t operator()(int value) const { return value; }
    double operator()(float value) const { return value; }
    // Open refuses integers beyond 32 bits before it converts a row, so nothing is cut off here.
    int operator()(int64_t value) const { return static_cast<int>(value); }
    float operator()(double value) const { return static_cast<float>(value); }
    const std::string& operator()(const std::string& value) const { return value; }
};

// Works on whichever type the variant holds: an int 5 becomes an int64_t 5 for SQLite, and the
// other way round on loading. A text turned into a parameter is only a view of the one in the map,
// so the map entry must stay as it is until the statement has run.
template <class To, class From>
To Converted(const From& value) {
    return std::visit([](const auto& held) { return To(Convert{}(held)); }, value);
}

// Waits for the disk at this commit, whatever the store's usual pace.
void TransactDurably(Sqlite& database, const std::function<void()>& changes) {
    // SQLite does not let this setting change inside a transaction, so it is switched before and
    // after. With a write-ahead log, FULL syncs the log at each commit and NORMAL does not. Commit
    // calls this only for a store that survives power cuts, whose usual level is NORMAL.
    database.Run("PRAGMA synchronous = FULL");
    try {
        database.Transact(changes);
    } catch (const SqliteError&) {
        database.Run("PRAGMA synchronous = NORMAL");
        throw;
    }
    database.Run("PRAGMA synchronous = NORMAL");
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Durability durability, StorageProblems& problems)
    : m_File(std::move(file)), m_Durability(durability), m_Problems(problems) {
    try {
        if (!Open(durability)) {
            SetAside("SQLite cannot read it");
            // The damaged file has been renamed by now, so this try creates a new one.
            if (!Open(durability))
                throw std::runtime_error("a new store is damaged too");
        }
    } catch (const SqliteError& error) {
        // SqliteError is a std::runtime_error too, so it has to be caught first, or its fault
        // would be reported as Other.
        throw StorageError(error.Fault(),
                           fmt::format("The saved game {} cannot be opened: {}.", m_File.string(), error.what()));
    } catch (const std::runtime_error& error) {
        throw StorageError(StorageFault::Other,
                           fmt::format("The saved game {} cannot be opened: {}.", m_File.string(), error.what()));
    }
}

// Defined here because the header only declares Sqlite, and deleting it needs the full type.
PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::Open(Durability durability) {
    // An earlier try may have loaded some rows before it met the damage.
    m_Values.clear();
    m_Files.clear();
    // This stands outside the try, so a file that cannot be opened is passed on as an error and
    // never set aside as damaged.
    m_Database = std::make_unique<Sqlite>(m_File);
    try {
        // Nobody else uses the file, so a commit need not take and release locks.
        m_Database->Run("PRAGMA locking_mode = EXCLUSIVE");
        // Exclusive locking is already set when the log is first used, which lets SQLite keep the
        // log's index in its own memory and not in a shared file.
        m_Database->UseWriteAheadLog(durability);
        // The check gives one row, either "ok" or the first problem found.
        if (AsText(m_Database->Run("PRAGMA quick_check(1)").at(0).at(0)) != "ok")
            return false;
        // The value column has no type, so SQLite keeps each value as it was bound. A float 2.0
        // comes back as a real and not as the integer 2, which GetFloat would not find.
        m_Database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        for (const Sqlite::Row& row : m_Database->Run("SELECT key, value FROM preferences")) {
            // Every integer is written from 32 bits, so a wider one is damage, not a number to cut down.
            if (const auto* integer = std::get_if<int64_t>(&row[1]);
                integer && (*integer < INT32_MIN || *integer > INT32_MAX))
                return false;
            m_Values.emplace(AsText(row[0]), Converted<Value>(row[1]));
        }
        // A store written before the files had digests has no such table, and the files count as unrecorded.
        m_Database->Run("CREATE TABLE IF NOT EXISTS files (name TEXT PRIMARY KEY, digest TEXT NOT NULL) WITHOUT ROWID");
        for (const Sqlite::Row& row : m_Database->Run("SELECT name, digest FROM files"))
            m_Files.emplace(AsText(row[0]), AsText(row[1]));
        return true;
    } catch (const SqliteError& error) {
        // Other errors, such as a full disk or a busy file, say nothing against the content, so
        // the store must not be set aside for them.
        if (!error.IsDamage())
            throw;
        return false;
    }
}

// The noted keys are forgotten first: they belong to the old store, and Open empties the map that
// they refer to. The recorded digests go as well, so CommittedFiles() is empty afterwards.
void PreferenceStore::ReplaceDamaged(std::string_view reason) {
    m_ChangedKeys.clear();
    SetAside(reason);
    if (!Open(m_Durability))
        throw std::runtime_error(
            fmt::format("The saved game {} cannot be opened: a new store is damaged too.", m_File.string()));
}

void PreferenceStore::SetAside(std::string_view reason) {
    // This comes before closing, which would otherwise fold the log into the store and delete it.
    // The connection is then closed before its files are renamed.
    m_Database->LeaveUntouched();
    m_Database.reset();
    const std::optional<std::filesystem::path> aside = MoveAside(m_File);
    if (!aside)
        throw std::runtime_error("it is damaged and cannot be moved aside");
    // The log holds the newest commits, so it stays with its store.
    std::error_code noLog;
    // SQLite looks for a log under the store's name plus "-wal", so "x.damaged-1" needs
    // "x.damaged-1-wal". Often there is no log, and that is no error.
    std::filesystem::rename(m_File.string() + "-wal", aside->string() + "-wal", noLog);
    m_Problems.ReportDamaged(m_File.filename(),
                             fmt::format("{}; it is kept as {}", reason, aside->filename().string()));
}

std::optional<int> PreferenceStore::ReadIntUntouched(const std::filesystem::path& file, std::string_view key) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    try {
        Sqlite database(file, Sqlite::Access::ReadUntouched);
        const std::vector<Sqlite::Row> rows = database.Run("SELECT value FROM preferences WHERE key = ?", {key});
        // A missing key gives no row, and a float or text is not an int64_t; both end in nothing.
        if (rows.size() == 1)
            if (const auto* number = std::get_if<int64_t>(&rows[0].at(0)))
                return static_cast<int>(*number);
    } catch (const SqliteError&) {
    }
    return std::nullopt;
}

// Null both for a missing key and for a value of another type, which is how the getters come to
// their fallback. The pointer holds until the key is set or deleted.
template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

// True for a value of any type, so a getter may still give its fallback for this key.
bool PreferenceStore::HasKey(std::string_view key) const {
    return m_Values.contains(key);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end())
        m_Values.emplace(key, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    m_ChangedKeys.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = m_Values.find(key); found != m_Values.end()) {
        // The key is copied before the erase, since the view could point into the entry that goes.
        m_ChangedKeys.emplace(key);
        m_Values.erase(found);
    }
}

void PreferenceStore::DeleteAll() {
    // A commit only visits noted keys, so they are collected before the map is emptied; each then
    // becomes a DELETE.
    for (const auto& [key, value] : m_Values)
        m_ChangedKeys.emplace(key);
    m_Values.clear();
}

bool PreferenceStore::Commit(const SaveFiles::Digests& files) {
    if (m_ChangedKeys.empty() && files.empty())
        return true;
    // Files are renamed into place once this returns, which must not reach the disk before the commit does.
    const bool isSyncing = !files.empty() && m_Durability == Durability::SurvivesPowerCut;
    try {
        if (isSyncing)
            TransactDurably(*m_Database, [&] { WriteChanges(files); });
        else
            m_Database->Transact([&] { WriteChanges(files); });
    } catch (const SqliteError& error) {
        m_Problems.ReportWriteFailed(m_File.filename(), error.what(), error.Fault());
        // Folding the log into the store lets the next try use the log's space again.
        Sync();
        return false;
    }
    // Reached only after the transaction has succeeded. On an error the notes and the digests in
    // memory stay as they were, in step with what the store holds.
    m_ChangedKeys.clear();
    for (const auto& [name, digest] : files)
        m_Files[name] = digest;
    m_Problems.ReportWritten(m_File.filename());
    return true;
}

// Runs inside a transaction that the caller opened. A key that changed several times is written
// once, with its latest value.
void PreferenceStore::WriteChanges(const SaveFiles::Digests& files) {
    for (const auto& [name, digest] : files)
        m_Database->Run("REPLACE INTO files VALUES (?, ?)", {name, digest});
    for (const std::string_view key : m_ChangedKeys) {
        if (const auto found = m_Values.find(key); found != m_Values.end())
            m_Database->Run("REPLACE INTO preferences VALUES (?, ?)",
                            {key, Converted<Sqlite::Parameter>(found->second)});
        else
            m_Database->Run("DELETE FROM preferences WHERE key = ?", {key});
    }
}

// A checkpoint copies the log into the store. Failures are reported and not thrown, so Commit can
// call this while it handles an error of its own.
void PreferenceStore::Sync() {
    try {
        m_Database->Run("PRAGMA wal_checkpoint");
    } catch (const SqliteError& error) {
        m_Problems.ReportWriteFailed(m_File.filename(), error.what(), error.Fault());
    }
}

} // namespace plink
