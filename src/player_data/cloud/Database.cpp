/*
 * Turns requests for a table into a path and a JSON text and hands them to the platform's
 * JsonDatabase client. A path is the environment's root, the table's short name and then the
 * caller's keys. Reads pass through GetRawData and writes through Write, which both build on
 * GetReference. InitializeCloudDatabase must come first: without a client a read is answered as
 * failed, a write returns false and SetAuthentication does nothing.
 */
#include "player_data/cloud/Database.h"

#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"
#include "player_data/cloud/JsonText.h"

namespace plink {

namespace {

// In the order of PlinkTable::TableEnum.
constexpr auto kTableNames = std::to_array<std::string_view>(
    {"UDID", "USR", "SCL",  "LGN",     "BLD_CRT", "BLD_OWN", "TRP_CRT", "TRP_OWN", "FCL", "BST",
     "CLDR", "AVT", "DAVT", "QST_ALL", "QST_ACT", "QST_CHA", "QST_STO", "SCLDR",   "ML",  "MLLOC"});
// Stops the build when a table is added without a name. It compares only the counts, so the order
// has to be kept by hand.
static_assert(kTableNames.size() == static_cast<std::size_t>(PlinkTable::TableEnum::COUNT));

// Each value keeps its own JSON type, and the map's sorted keys set the order: lv = 5 and gems =
// 10 give {"gems":10,"lv":5}. No fields give {}.
std::string FieldsText(const Database::Fields& fields) {
    Json object = Json::object();
    for (const auto& [name, value] : fields)
        object[name] = std::visit([](const auto& held) { return Json(held); }, value);
    return JsonText(object);
}

// The text "abc" with its quotes becomes abc, with escapes decoded, while 42 or an object passes
// unchanged. The parse does not throw: broken JSON does not count as a string, so it stays as it
// came.
CloudRead WithoutQuotes(CloudRead read) {
    if (read.IsFound() && read.text.starts_with('"')) {
        if (const Json value = Json::parse(read.text, nullptr, false); value.is_string())
            read.text = value.get<std::string>();
    }
    return read;
}

} // namespace

void Database::InitializeCloudDatabase() {
    m_Client = &Platform::GetCloud().Database();
}

void Database::SetAuthentication(const std::string& authid, eHost env) {
    if (!m_Client)
        return;
    const bool isProduction = env == eHost::PRODUCTION;
    const auto finish = [this, authid, isProduction](const CloudWrite& write) {
        // Lowered before the outcome is looked at, so that a failed write also ends
        // IsWritingMarker.
        --m_MarkerWrites;
        if (!write.succeeded) {
            // The platform's error texts never hold the path, which is made of the access code and the account's id.
            Logging::LogError(std::string(isProduction ? "[SetAuthentication]" : "[Database]") +
                              " DB faulted! Check why it fails! " + write.error);
            return;
        }
        // Both are set before the event, so that its listeners already find the database ready.
        m_IsAuthenticated = true;
        m_AuthId = authid;
        GlobalEvents::SendCloudDatabaseInitLoaded();
    };
    const Deployment& settings = Platform::Settings();
    const CloudSite& site = isProduction ? settings.production : settings.development;
    // Raised before the request, so that an answer given during the call cannot take the count
    // below zero.
    ++m_MarkerWrites;
    m_Client->Set({site.SignInMarkerNode(), authid}, "true", {this, finish});
}

std::string_view Database::GetTableName(Table table) {
    const auto index = static_cast<std::size_t>(table);
    return index < kTableNames.size() ? kTableNames[index] : std::string_view();
}

std::optional<DatabasePath> Database::GetReference(Table table, eHost host) {
    const std::string_view name = GetTableName(table);
    if (name.empty())
        return std::nullopt;
    return DatabasePath{host == eHost::DEVELOPMENT ? "DEV" : "LIV", std::string(name)};
}

void Database::GetSingleStringValue(Table table, eHost env, const std::string& uniqueKey, ProcessData action) {
    // The check cannot be left to GetRawData: the lambda around the action would hide a null one
    // from it.
    if (!action) {
        Logging::LogError("[GetSingleStringValue] ProccessData action CAN'T BE NULL!");
        return;
    }
    GetRawData(table, env, uniqueKey, {this, [action](const CloudRead& read) { action(WithoutQuotes(read)); }});
}

void Database::GetRawData(Table table, eHost env, const std::string& uniqueKey, ProcessData action) {
    if (!action) {
        Logging::LogError("[GetRawData] ProccessData action CAN'T BE NULL!");
        return;
    }
    std::optional<DatabasePath> path = GetReference(table, env);
    if (!path || !m_Client) {
        Logging::LogError("[GetSingleValue] Unknown REFERENCE!");
        // Answered before the function returns, and as failed rather than missing, since nothing
        // was learnt about the value.
        action({.status = CloudStatus::Failed, .error = "unknown reference"});
        return;
    }
    path->push_back(uniqueKey);
    m_Client->Get(*path, std::move(action));
}

bool Database::SetSingleStringValue(Table table, eHost env, const std::string& uniqueKey, const std::string& value,
                                    UpdateResult action) {
    return Write(Verb::Set, table, env, {uniqueKey}, JsonText(value), std::move(action));
}

bool Database::UpdateData(Table table, eHost env, const std::string& userId, const Fields& updateEntry,
                          UpdateResult action) {
    return Write(Verb::Update, table, env, {userId}, FieldsText(updateEntry), std::move(action));
}

bool Database::PushData(Table table, eHost env, const std::string& userId, const Fields& entry, UpdateResult action) {
    return Write(Verb::Push, table, env, {userId}, FieldsText(entry), std::move(action));
}

bool Database::Write(Verb verb, Table table, eHost env, const DatabasePath& keys, std::string json,
                     UpdateResult action) {
    std::optional<DatabasePath> path = GetReference(table, env);
    if (!path || !m_Client)
        return false;
    path->insert(path->end(), keys.begin(), keys.end());
    const auto send = verb == Verb::Set      ? &JsonDatabase::Set
                      : verb == Verb::Update ? &JsonDatabase::Update
                                             : &JsonDatabase::Push;
    (m_Client->*send)(*path, std::move(json),
                      {this, [action = std::move(action)](const CloudWrite& write) { action(write.succeeded); }});
    // Only tells that the request was handed over; whether the write succeeded comes through the
    // action.
    return true;
}

} // namespace plink
