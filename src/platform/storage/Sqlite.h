#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plink {

enum class Durability;
enum class StorageFault;

// Its text is SQLite's general one for the code, and so never quotes data.
class SqliteError : public std::runtime_error {
public:
    // `systemError` is the errno of the system call that failed, where one did.
    explicit SqliteError(int code, int systemError = 0);

    // The file is not a sound database, as opposed to being out of reach.
    bool IsDamage() const;
    bool IsBusy() const;
    // Why the disk refused, from SQLite's code and, for an error of the disk, the system's.
    StorageFault Fault() const;

private:
    int m_Code;
    int m_SystemError;
};

// A connection to one SQLite file, for one thread at a time. Every failure throws SqliteError.
class Sqlite {
public:
    // NULL reads as the integer 0.
    using Value = std::variant<int64_t, double, std::string>;
    // A text is not copied, and need only last for the call.
    using Parameter = std::variant<int64_t, double, std::string_view>;
    using Row = std::vector<Value>;

    enum class Access {
        ReadWrite,
        // Reads what the file holds without a lock, a journal or a log, and never writes; for a file that another
        // program may hold, or on a disk that refuses writes.
        ReadUntouched,
    };

    // For writing, throws for a file that can be read but not written, which SQLite would otherwise open for reading
    // only.
    explicit Sqlite(const std::filesystem::path& file, Access access = Access::ReadWrite);

    // Commits then only append to a log, which a kill cannot tear.
    void UseWriteAheadLog(Durability durability);
    // How long to wait for another process that is writing.
    void SetPatience(long milliseconds);
    // Closing will leave the file and its log exactly as they are.
    void LeaveUntouched();

    // Runs one statement, which is compiled only the first time.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Parameter> parameters = {});
    // Stores all that `changes` does or, if that throws, none of it.
    void Transact(const std::function<void()>& changes);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Compile(std::string_view sql);
    void Check(int code) const;

    std::unique_ptr<sqlite3, Closer> m_Connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> m_Statements;
};

// These throw SqliteError, as damage, for a value of another type.
const std::string& AsText(const Sqlite::Value& value);
double AsNumber(const Sqlite::Value& value);

} // namespace plink
