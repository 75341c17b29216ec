/*
 * Answers the REST calls of a client from memory: paths under the tree prefix read and write one
 * JSON tree, and the others sign accounts up and in, renew their tokens, look them up or delete
 * them. Signing in or renewing gives an account new tokens, and a tree request is served only if
 * its auth parameter matches an account's current token. State holds the tree, the accounts and
 * one counter from which ids, tokens and keys are made.
 */
#include "support/DatabasePeer.h"

#include "platform/Deployment.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plink {
namespace {

using Json = nlohmann::json;
using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;

constexpr const char* kSignInKey = "peer-sign-in-key";
constexpr std::string_view kTreePrefix = "/tree";
constexpr std::string_view kTreeSuffix = ".json";

Response Ok(const Json& body) {
    return {200, body.dump()};
}

Response Refusal(const std::string& message) {
    return {400, Json{{"error", {{"message", message}}}}.dump()};
}

// Works from the leaves up, so that a branch left without children goes as well: {"a":{"b":null}}
// loses b, then a, and ends as null. Values such as 0, false and "" stay, since empty() is false
// for them. Nulls inside an array stay too.
void DropEmptyNodes(Json& node) {
    if (node.is_object()) {
        for (Json& child : node)
            DropEmptyNodes(child);
        std::erase_if(node.get_ref<Json::object_t&>(), [](const auto& member) { return member.second.is_null(); });
    }
    if (node.empty())
        node = nullptr;
}

// Turns each node on the way into a branch.
Json& Reach(Json& node, const std::filesystem::path& path) {
    Json* reached = &node;
    for (const auto& name : path.relative_path()) {
        // A plain value on the way is replaced and lost. A missing name comes into being as null,
        // so reading an unknown path gives null.
        if (!reached->is_object())
            *reached = Json::object();
        reached = &(*reached)[name.string()];
    }
    return *reached;
}

} // namespace

class DatabasePeer::State {
public:
    explicit State(DatabasePeer& peer) : m_Peer(peer) {}

    Response Serve(Request request) {
        if (request.path.starts_with(kTreePrefix) && request.path.ends_with(kTreeSuffix))
            return Find(&Account::token, request.parameters["auth"]) ? ServeTree(request) : Response{401, "{}"};
        if (request.parameters["key"] != kSignInKey)
            return Refusal("INVALID_KEY");
        if (request.path == "/sign-in/token")
            return Renew(request.parameters["refresh_token"]);
        return ServeAccounts(request.path, Json::parse(request.body));
    }

private:
    struct Account {
        std::string id, email, password, token, refreshToken;
    };

    // An empty value never matches, because deleted accounts stay in the list with blank fields.
    // The pointer holds only until the next account is added, which may move the list.
    Account* Find(std::string Account::*member, const std::string& value) {
        const auto found = std::ranges::find(m_Accounts, value, member);
        return value.empty() || found == m_Accounts.end() ? nullptr : &*found;
    }

    // One counter serves every prefix, so no result repeats. The zeros in front make keys sort in
    // the order of their creation, as "-00000009" comes before "-00000010".
    std::string Serial(std::string_view prefix) { return fmt::format("{}{:08}", prefix, ++m_Serial); }

    // Overwriting the old pair is what ends it: a token or refresh token given out earlier no
    // longer finds the account. Both contain +, / and =, which a client has to escape in a query.
    void GiveTokens(Account& account) {
        account.token = Serial("token+/=");
        account.refreshToken = Serial("refresh+/=");
    }

    // The lifetime is only told to the client. Nothing here ends a token by the clock.
    Response OpenSession(Account& account) {
        GiveTokens(account);
        return Ok({{"localId", account.id},
                   {"idToken", account.token},
                   {"refreshToken", account.refreshToken},
                   {"expiresIn", std::to_string(m_Peer.tokenSeconds)}});
    }

    Response Renew(const std::string& refreshToken) {
        Account* account = Find(&Account::refreshToken, refreshToken);
        if (!account)
            return Refusal("INVALID_REFRESH_TOKEN");
        ++m_Peer.renewalCount;
        GiveTokens(*account);
        return Ok({{"id_token", account->token},
                   {"refresh_token", account->refreshToken},
                   {"expires_in", std::to_string(m_Peer.tokenSeconds)}});
    }

    Response ServeAccounts(const std::string& path, const Json& arguments) {
        // A missing email reads as "", which Find never matches, so a sign-up without one always
        // makes a new account.
        const std::string email = arguments.value("email", "");
        const std::string password = arguments.value("password", "");
        Account* known = Find(&Account::email, email);
        if (path == "/sign-in/accounts:signUp")
            return known ? Refusal("EMAIL_EXISTS : " + email)
                         : OpenSession(m_Accounts.emplace_back(Account{Serial("user"), email, password}));
        if (path == "/sign-in/accounts:signInWithPassword")
            return known && known->password == password ? OpenSession(*known) : Refusal("INVALID_LOGIN_CREDENTIALS");

        // From here on the account is known by its token and no longer by its email.
        Account* account = Find(&Account::token, arguments.value("idToken", ""));
        if (!account)
            return Refusal("INVALID_ID_TOKEN");
        if (path == "/sign-in/accounts:lookup")
            return Ok({{"users",
                        Json::array(
                            {{{"localId", account->id}, {"email", account->email}, {"createdAt", "1772452800000"}}})}});
        // What passes this check is a deletion. The entry is blanked and not removed, which frees
        // its email and makes its tokens worthless.
        if (path != "/sign-in/accounts:delete")
            return {404, "{}"};
        *account = {};
        return Ok(Json::object());
    }

    Response ServeTree(const Request& request) {
        // Cuts the suffix and then the prefix, so "/tree/users/a.json" becomes "/users/a" and
        // "/tree.json" becomes the empty path, the root.
        const std::string path =
            request.path.substr(0, request.path.size() - kTreeSuffix.size()).substr(kTreePrefix.size());
        if (request.method == "GET") {
            // Reach creates branches on its way, so a read works on a copy and leaves the tree
            // untouched.
            Json copy = m_Tree;
            return Ok(Reach(copy, path));
        }
        Json answer = Json::parse(request.body);
        Json& node = Reach(m_Tree, path);
        if (request.method == "PUT") {
            node = answer;
        } else if (request.method == "PATCH") {
            // Replaces only the children named and keeps their siblings. A name may itself be a
            // path, so "a/b" changes b alone.
            for (const auto& [name, child] : answer.items())
                Reach(node, name) = child;
        } else {
            // Any other method adds the body under a new key, and the answer then carries that key
            // and not the body.
            const std::string key = Serial("-");
            Reach(node, key) = std::exchange(answer, Json{{"name", key}});
        }
        // Covers the whole tree, because writing null removes a node and may leave its parents
        // empty too. The reference to the node must not be used after this.
        DropEmptyNodes(m_Tree);
        return Ok(answer);
    }

    DatabasePeer& m_Peer;
    Json m_Tree;
    std::vector<Account> m_Accounts;
    int m_Serial = 0;
};

// The header declares the state before the server, so the server starts after it and is destroyed
// first, and the handler does not outlive what it calls.
DatabasePeer::DatabasePeer()
    : m_State(std::make_unique<State>(*this)),
      m_Server([this](const Request& request) { return m_State->Serve(request); }) {}

// Defined here because the unique_ptr can delete State only where its definition is known.
DatabasePeer::~DatabasePeer() = default;

void DatabasePeer::Configure(Deployment& deployment) const {
    deployment.databaseUrl = m_Server.Url() + std::string(kTreePrefix);
    deployment.signInUrl = m_Server.Url() + "/sign-in";
    deployment.signInKey = kSignInKey;
}

} // namespace plink
