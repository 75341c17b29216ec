#pragma once

#include "platform/cloud/CloudAnswers.h"
#include "platform/cloud/CloudNames.h"

#include <memory>

// What the embedded cloud and the network cloud each implement. The calls block, get only names and JSON that have been
// checked, and throw std::runtime_error, with a text that is safe to log, to fail.
namespace plink {

class Deadline;
struct BucketAccess;
struct ListQuery;

class ObjectBackend {
public:
    virtual ~ObjectBackend() = default;

    virtual CloudRead Get(const BucketAccess& access, const std::string& key, const Deadline& deadline) = 0;
    virtual CloudRead GetDelivered(const BucketAccess& access, const std::string& folder, const std::string& name,
                                   const Deadline& deadline) {
        return Get(access, folder + name, deadline);
    }
    virtual void Put(const BucketAccess& access, const std::string& key, const std::string& text,
                     const Deadline& deadline) = 0;
    virtual CloudListing List(const BucketAccess& access, const ListQuery& query, const Deadline& deadline) = 0;
};

struct AccountRequest {
    enum class Kind { SignInAnonymously, SignUp, SignIn, Reload, FetchToken, Delete };

    Kind kind;
    std::string email;
    std::string password;
};

// Remembers who is signed in. Like the database, it is used by one thread at a time.
class AccountBackend {
public:
    virtual ~AccountBackend() = default;

    // Answers a refusal instead of throwing it.
    virtual SignInAnswer Perform(const AccountRequest& request, const Deadline& deadline) = 0;
    virtual void SignOut() = 0;
    // A token that is good for a while yet; throws when nobody is signed in.
    virtual std::string Token(const Deadline& deadline) = 0;

protected:
    static SignInAnswer Refused(const std::string& code) { return {.errorCode = code, .error = "refused: " + code}; }
};

enum class DatabaseVerb { Set, Update, Push };

class DatabaseBackend {
public:
    virtual ~DatabaseBackend() = default;

    virtual CloudRead Get(const DatabasePath& path, const Deadline& deadline) = 0;
    // Gives the new child's key for a push, and otherwise "".
    virtual std::string Write(DatabaseVerb verb, const DatabasePath& path, const std::string& json,
                              const Deadline& deadline) = 0;
};

struct CloudBackend {
    std::unique_ptr<ObjectBackend> objects;
    std::unique_ptr<AccountBackend> accounts;
    std::unique_ptr<DatabaseBackend> database;
};

} // namespace plink
