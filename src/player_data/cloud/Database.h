#pragma once

#include "foundation/Singleton.h"
#include "platform/cloud/CloudAnswers.h"
#include "platform/cloud/CloudNames.h"
#include "player_data/cloud/PlinkTable.h"
#include "player_data/cloud/eHost.h"

#include <map>
#include <optional>
#include <variant>

namespace plink {

class JsonDatabase;

// The game's tables in the cloud database: it knows their paths, sends the requests, and is ready once the sign-in
// marker of this run's account is stored. Game code goes through Connection, which adds the environment.
//
// A write to a table without a name returns false and never calls back. A row is any record with a ToJson().
class Database : public Singleton<Database> {
public:
    using Table = PlinkTable::TableEnum;
    using UpdateResult = Callback<bool>;
    // Only "missing" means that there is nothing; after "failed" the value may well exist.
    using ProcessData = Callback<const CloudRead&>;
    using Fields = std::map<std::string, std::variant<bool, int, std::string>>;

    // Connects to the database that the deployment names.
    void InitializeCloudDatabase();
    // Writes the sign-in marker. Once it is stored, the database is ready and OnCloudDatabaseInitLoaded is raised.
    void SetAuthentication(const std::string& authid, eHost env);
    bool IsAuthenticated() const { return m_IsAuthenticated; }
    bool IsWritingMarker() const { return m_MarkerWrites > 0; }
    const std::string& GetAuthId() const { return m_AuthId; }

    static std::string_view GetTableName(Table table);
    static std::optional<DatabasePath> GetReference(Table table, eHost host);

    // Gives a text without its quotes, and any other value as its JSON.
    void GetSingleStringValue(Table table, eHost env, const std::string& uniqueKey, ProcessData action);
    void GetRawData(Table table, eHost env, const std::string& uniqueKey, ProcessData action);

    bool SetSingleStringValue(Table table, eHost env, const std::string& uniqueKey, const std::string& value,
                              UpdateResult action);
    // Changes the given members of the record and leaves the others.
    bool UpdateData(Table table, eHost env, const std::string& userId, const Fields& updateEntry, UpdateResult action);
    // Adds a child to the record, under a new key.
    bool PushData(Table table, eHost env, const std::string& userId, const Fields& entry, UpdateResult action);
    // Both replace the whole record.
    bool InsertNewData(Table table, eHost env, const std::string& userId, const auto& row, UpdateResult action) {
        return Write(Verb::Set, table, env, {userId}, row.ToJson(), std::move(action));
    }
    bool ReplaceData(Table table, eHost env, const std::string& userId, const auto& row, UpdateResult action) {
        return InsertNewData(table, env, userId, row, std::move(action));
    }
    // Replaces one child of the record.
    bool UpdateData(Table table, eHost env, const std::string& userId, const std::string& updateKey, const auto& row,
                    UpdateResult action) {
        return Write(Verb::Set, table, env, {userId, updateKey}, row.ToJson(), std::move(action));
    }

private:
    enum class Verb { Set, Update, Push };

    bool Write(Verb verb, Table table, eHost env, const DatabasePath& keys, std::string json, UpdateResult action);

    JsonDatabase* m_Client = nullptr;
    std::string m_AuthId;
    int m_MarkerWrites = 0;
    bool m_IsAuthenticated = false;
};

} // namespace plink
