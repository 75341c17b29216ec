#include "platform/cloud/embedded/EmbeddedDatabase.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plink {
namespace {

using Json = nlohmann::json;

// The node ?1 and all below it: "0" is the character after "/".
constexpr const char* kInSubtree = " FROM nodes WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')";

void InsertLeaves(Sqlite& database, const std::string& path, const Json& value) {
    if (value.is_object()) {
        for (const auto& [name, child] : value.items())
            InsertLeaves(database, fmt::format("{}/{}", path, name), child);
    } else if (!value.empty()) {
        database.Run("INSERT INTO nodes VALUES (?, ?)", {path, value.dump()});
    }
}

void ReplaceNode(Sqlite& database, const std::string& path, const Json& value) {
    database.Run(std::string("DELETE") + kInSubtree, {path});
    if (value.empty())
        return;
    // A leaf on the way becomes a branch.
    for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1))
        database.Run("DELETE FROM nodes WHERE path = ?", {path.substr(0, slash)});
    InsertLeaves(database, path, value);
}

// `below` is empty, or a "/" before each name.
Json& NodeAt(Json& root, std::string_view below) {
    if (below.empty())
        return root;
    if (!root.is_object())
        root = Json::object();
    const size_t end = std::min(below.find('/', 1), below.size());
    return NodeAt(root[std::string(below.substr(1, end - 1))], below.substr(end));
}

} // namespace

CloudRead EmbeddedDatabase::Get(const DatabasePath& path, const Deadline& deadline) {
    const std::string root = JoinPath(path);
    const auto leaves = UseSignedIn(deadline).Run(std::string("SELECT path, json") + kInSubtree, {root});
    if (leaves.empty())
        return {CloudStatus::Missing};

    Json tree;
    for (const Sqlite::Row& leaf : leaves) {
        Json value = Json::parse(AsText(leaf[1]), nullptr, false);
        if (value.is_discarded())
            throw std::runtime_error("damaged node");
        NodeAt(tree, std::string_view(AsText(leaf[0])).substr(root.size())) = std::move(value);
    }
    std::string text = tree.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMaxCloudBytes)
        throw std::runtime_error("too large");
    return {CloudStatus::Found, std::move(text)};
}

std::string EmbeddedDatabase::Write(DatabaseVerb verb, const DatabasePath& path, const std::string& json,
                                    const Deadline& deadline) {
    Sqlite& database = UseSignedIn(deadline);
    const std::string root = JoinPath(path);
    const Json value = Json::parse(json);
    std::string pushedKey;
    database.Transact([&] {
        switch (verb) {
        case DatabaseVerb::Set:
            ReplaceNode(database, root, value);
            break;
        case DatabaseVerb::Update:
            for (const auto& [name, child] : value.items())
                ReplaceNode(database, fmt::format("{}/{}", root, name), child);
            break;
        case DatabaseVerb::Push:
            pushedKey = "-" + m_File->NextSerial();
            ReplaceNode(database, fmt::format("{}/{}", root, pushedKey), value);
            break;
        }
    });
    return pushedKey;
}

Sqlite& EmbeddedDatabase::UseSignedIn(const Deadline& deadline) {
    m_Accounts.Token(deadline);
    return m_File->Use(deadline);
}

} // namespace plink
