#include "platform/cloud/JsonDatabase.h"

#include "platform/cloud/CloudRequests.h"

#include <nlohmann/json.hpp>

namespace plink {
namespace {

constexpr int kMaxDepth = 32;
constexpr const char* kVerbNames[] = {"db-set ", "db-update ", "db-push "};

// Why the value cannot be written; null when it can.
const char* ProblemWith(DatabaseVerb verb, const std::string& json) {
    using Json = nlohmann::json;
    if (json.size() > kMaxCloudBytes)
        return "too large";
    bool isSafe = true;
    const auto inspect = [&](int depth, Json::parse_event_t event, Json& part) {
        if (depth > kMaxDepth || (event == Json::parse_event_t::key && !IsSafeSegment(part.get<std::string>())))
            isSafe = false;
        return true;
    };
    const Json value = Json::parse(json, inspect, false);
    if (value.is_discarded() || (verb == DatabaseVerb::Update && !value.is_object()))
        return "malformed JSON";
    return isSafe ? nullptr : "unsafe JSON";
}

} // namespace

void JsonDatabase::Get(const DatabasePath& path, Reply<CloudRead> reply) {
    if (!IsSafePath(path))
        return m_Requests.Refuse(std::move(reply), "unsafe path");
    auto get = [path](CloudBackend& cloud, const Deadline& deadline) { return cloud.database->Get(path, deadline); };
    m_Requests.Send({"db-get " + JoinPath(path)}, std::move(get), std::move(reply));
}

void JsonDatabase::Set(const DatabasePath& path, std::string json, Reply<CloudWrite> reply) {
    Write(DatabaseVerb::Set, path, std::move(json), std::move(reply));
}

void JsonDatabase::Update(const DatabasePath& path, std::string jsonObject, Reply<CloudWrite> reply) {
    Write(DatabaseVerb::Update, path, std::move(jsonObject), std::move(reply));
}

void JsonDatabase::Push(const DatabasePath& path, std::string json, Reply<CloudWrite> reply) {
    Write(DatabaseVerb::Push, path, std::move(json), std::move(reply));
}

void JsonDatabase::Write(DatabaseVerb verb, const DatabasePath& path, std::string json, Reply<CloudWrite> reply) {
    if (const char* problem = IsSafePath(path) ? ProblemWith(verb, json) : "unsafe path")
        return m_Requests.Refuse(std::move(reply), problem);
    auto write = [verb, path, json = std::move(json)](CloudBackend& cloud, const Deadline& deadline) {
        return CloudWrite{.succeeded = true, .pushedKey = cloud.database->Write(verb, path, json, deadline)};
    };
    m_Requests.Send({.description = kVerbNames[static_cast<int>(verb)] + JoinPath(path), .isWrite = true},
                    std::move(write), std::move(reply));
}

} // namespace plink
