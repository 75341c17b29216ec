#pragma once

#include <string>
#include <vector>

// What the cloud answers. An error text is safe to log: it never holds an address, a key, a token or a path.
namespace plink {

// The most that is sent or accepted in one request.
constexpr size_t kMaxCloudBytes = 4 * 1024 * 1024;

enum class CloudStatus {
    Found,
    // The cloud said that there is no such thing.
    Missing,
    // Nothing is known: the thing may well exist.
    Failed,
};

struct CloudRead {
    CloudStatus status = CloudStatus::Failed;
    std::string text;
    std::string error;

    bool IsFound() const { return status == CloudStatus::Found; }
    bool IsMissing() const { return status == CloudStatus::Missing; }
    bool IsFailed() const { return status == CloudStatus::Failed; }
};

// A write that did not succeed may still have been stored, if only its answer was lost.
struct CloudWrite {
    bool succeeded = false;
    // The key of the child that a push has made.
    std::string pushedKey;
    std::string error;
};

struct CloudListing {
    bool succeeded = false;
    // Both in key order.
    std::vector<std::string> keys;
    // The groups of keys that go on past the delimiter, each up to and including it.
    std::vector<std::string> prefixes;
    // More entries follow this page.
    bool truncated = false;
    std::string error;
};

struct CloudAccount {
    std::string id;
    // Empty for an anonymous account.
    std::string email;
    // 0 until the account has been reloaded.
    double createdUnixSeconds = 0.0;
    double lastSignInUnixSeconds = 0.0;
};

struct SignInAnswer {
    bool succeeded = false;
    CloudAccount account;
    // Only FetchToken fills this in.
    std::string token;
    // The service's own name for a refusal, such as "EMAIL_EXISTS"; empty for any other failure.
    std::string errorCode;
    std::string error;
};

} // namespace plink
