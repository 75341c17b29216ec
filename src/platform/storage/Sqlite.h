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

// Its text is SQLite's general one for the code, and so never quotes data.
class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(int code);

    // The file is not a sound database, as opposed to being out of reach.
    bool IsDamage() const;
    bool IsBusy() const;

private:
    int m_Code;
};

// A connection to one SQLite file, for one thread at a time. Every failure throws SqliteError.
class Sqlite {
public:
    // NULL reads as the integer 0.
    using Value = std::variant<int64_t, double, std::string>;
    // A text is not copied, and need only last for the call.
    using Parameter = std::variant<int64_t, double, std::string_view>;
    using Row = std::vector<Value>;

    explicit Sqlite(const std::filesystem::path& file);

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

    std::unique_ptr<sqlite3, Closer> m_Connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> m_Statements;
};

// These throw SqliteError, as damage, for a value of another type.
const std::string& AsText(const Sqlite::Value& value);
double AsNumber(const Sqlite::Value& value);

} // namespace plink
