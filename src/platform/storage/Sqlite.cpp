/*
 * Wraps one SQLite connection. Run compiles each SQL text once, keeps the statement, binds the
 * parameters, steps to the end and returns the rows; Transact puts several such calls into one
 * transaction. Failures on this path become SqliteError, which carries SQLite's code and, where
 * known, the system's error, so that callers can tell damage, a busy store and a refusing disk
 * apart.
 */
#include "platform/storage/Sqlite.h"

#include "platform/storage/Files.h"
#include "platform/storage/StorageFault.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace plink {
namespace {

// SQLite keeps the reason of its last try, which for a file that it cannot create is that there is no such file to
// read. So the system is asked again, for writing.
int WhyNotWritable(const std::filesystem::path& file) {
    std::error_code ignored;
    // Asked before the open, which may create the file; one that was not there before is removed
    // again.
    const bool existed = std::filesystem::exists(file, ignored);
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Taken at once, before another call can change errno. Zero means that the system would allow
    // writing, and the caller then keeps SQLite's own code.
    const int reason = descriptor < 0 ? errno : 0;
    if (descriptor >= 0) {
        close(descriptor);
        if (!existed)
            std::filesystem::remove(file, ignored);
    }
    return reason;
}

// SQLite does not copy the text, so its bytes must stay in place until the statement has been
// stepped. Run ensures this, as its parameters last for the whole call.
int Bind(sqlite3_stmt* statement, int index, const Sqlite::Parameter& value) {
    if (const auto* integer = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    const auto text = std::get<std::string_view>(value);
    // An empty view may point nowhere, which would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Sqlite::Row ReadRow(sqlite3_stmt* statement) {
    Sqlite::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_FLOAT) {
            row[column] = sqlite3_column_double(statement, column);
        } else if (type == SQLITE_TEXT) {
            // The text is fetched before its length, because fetching may convert it and change
            // the number of bytes. Giving the length keeps zero bytes inside the text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row[column] = std::string(text, sqlite3_column_bytes(statement, column));
        } else {
            // NULL is read here as well and gives 0.
            row[column] = static_cast<int64_t>(sqlite3_column_int64(statement, column));
        }
    }
    return row;
}

} // namespace

SqliteError::SqliteError(int code, int systemError)
    : std::runtime_error(sqlite3_errstr(code)), m_Code(code), m_SystemError(systemError) {}

bool SqliteError::IsDamage() const {
    // The statements are fixed, so a plain error means that the tables are not the ones they were written for.
    return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB || m_Code == SQLITE_ERROR;
}

bool SqliteError::IsBusy() const {
    return m_Code == SQLITE_BUSY;
}

StorageFault SqliteError::Fault() const {
    // The low byte is the basic code, and the rest only refines it: SQLITE_IOERR_WRITE is 778, and
    // 778 & 0xff is 10, SQLITE_IOERR.
    switch (m_Code & 0xff) {
    case SQLITE_FULL:
        return StorageFault::Full;
    case SQLITE_READONLY:
        return StorageFault::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StorageFault::InUse;
    // SQLite reports most refusals of the disk with one of these, and a short write on a full disk as an error of
    // the disk, so the system's own error tells more.
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return FaultOfSystemError(m_SystemError);
    default:
        return StorageFault::Other;
    }
}

// The system's error belongs to the connection's latest failure, so it is read right here. There
// is no connection when SQLite had no memory to make one.
void Sqlite::Check(int code) const {
    if (code != SQLITE_OK)
        throw SqliteError(code, m_Connection ? sqlite3_system_errno(m_Connection.get()) : 0);
}

// SQLite refuses to close a connection that still has statements, so the kept ones must be
// finalized first.
void Sqlite::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Sqlite::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Sqlite::Sqlite(const std::filesystem::path& file, Access access) {
    sqlite3* connection = nullptr;
    int code = SQLITE_OK;
    if (access == Access::ReadUntouched) {
        // These three letters have a meaning in a URI, so they are escaped: "a#1.db" becomes
        // "a%231.db". Without that, the path would end at the "#".
        std::string uri = "file:";
        for (const char letter : file.string()) {
            if (letter == '%' || letter == '?' || letter == '#')
                uri += fmt::format("%{:02X}", letter);
            else
                uri += letter;
        }
        // Calling the file immutable makes SQLite take no locks and look for no changes by others.
        code = sqlite3_open_v2((uri + "?immutable=1").c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                               nullptr);
    } else {
        code = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    // SQLite usually gives a connection even when opening fails, so it is taken over before the
    // code is checked and gets closed on a throw.
    m_Connection.reset(connection);
    if (code == SQLITE_CANTOPEN && access == Access::ReadWrite)
        if (const int reason = WhyNotWritable(file))
            throw SqliteError(code, reason);
    Check(code);
    // SQLite quietly falls back to reading when the system forbids writing. Asking now makes that
    // fail here and not at the first change.
    if (access == Access::ReadWrite && sqlite3_db_readonly(connection, "main") == 1)
        throw SqliteError(SQLITE_READONLY);
}

// After a kill, the system still holds what was written, so no syncing is needed for that. NORMAL
// syncs around checkpoints: a power cut may take the latest commits but leaves the store sound.
void Sqlite::UseWriteAheadLog(Durability durability) {
    Run(durability == Durability::SurvivesPowerCut ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");
}

// How long a statement waits for another connection's lock before it fails as busy; zero or less
// means no waiting.
void Sqlite::SetPatience(long milliseconds) {
    sqlite3_busy_timeout(m_Connection.get(), static_cast<int>(milliseconds));
}

void Sqlite::LeaveUntouched() {
    sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::vector<Sqlite::Row> Sqlite::Run(std::string_view sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = Compile(sql);
    int index = 0;
    // SQLite counts parameters from 1. A kept statement also keeps its old bindings, so each call
    // must give a value for every "?".
    for (const Parameter& parameter : parameters)
        Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    // Resetting repeats the error that ended the steps, if one did.
    Check(sqlite3_reset(statement));
    return rows;
}

void Sqlite::Transact(const std::function<void()>& changes) {
    // IMMEDIATE takes the write lock now, so a busy store shows before any change is made. A
    // nested call fails on this line, outside the try, and so does not roll back the outer
    // transaction.
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
    } catch (...) {
        // Some errors have rolled back already, which makes this one fail harmlessly.
        sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The rollback's own result is ignored, so the caller gets the error that started it.
        throw;
    }
}

// The SQL text is the key and statements stay until the end, so values belong in parameters: texts
// with values in them would add a statement each time.
sqlite3_stmt* Sqlite::Compile(std::string_view sql) {
    auto compiled = m_Statements.find(sql);
    if (compiled == m_Statements.end()) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Connection.get(), sql.data(), int(sql.size()), &statement, nullptr));
        compiled = m_Statements.emplace(sql, std::unique_ptr<sqlite3_stmt, Closer>(statement)).first;
    }
    return compiled->second.get();
}

// A wrong type is thrown as corruption, so IsDamage() is true and PreferenceStore::Open treats the
// store as damaged. The reference lasts only as long as the row.
const std::string& AsText(const Sqlite::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    throw SqliteError(SQLITE_CORRUPT);
}

// A whole number may be stored as an integer, so 3 is accepted and gives 3.0; a text is not
// converted.
double AsNumber(const Sqlite::Value& value) {
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* integer = std::get_if<int64_t>(&value))
        return static_cast<double>(*integer);
    throw SqliteError(SQLITE_CORRUPT);
}

} // namespace plink
