#pragma once

#include "platform/cloud/HttpClient.h"

#include <string_view>

// One blocking HTTP exchange, on which everything that uses the network is built.
namespace plink {

class Deadline;

constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
constexpr const char* kJsonContentType = "application/json";

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string body;
    std::string contentType;
    // Whole lines: "Name: value".
    std::vector<std::string> headers;

    // With a key id, the request is signed for an S3-compatible store.
    std::string signingRegion;
    std::string accessKeyId;
    std::string secretKey;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    // False when only the closing of the connection ended the body, which a broken connection would look like too.
    bool isKnownWhole = false;
    // The value of the ETag header, quotes and all; empty without one.
    std::string etag;

    std::string StatusText() const { return "HTTP status " + std::to_string(status); }
    // Throws std::runtime_error unless the status is 200.
    void RequireOk() const;
    // Throws unless the body is known to be whole, too.
    std::string TakeWholeBody();
};

// Throws std::runtime_error, whose text never quotes the request, when no whole response arrives in time or within the
// size cap. Redirects are not followed, since they would carry credentials elsewhere.
HttpResponse Exchange(const HttpRequest& request, const Deadline& deadline);

enum class AddressTrust {
    // Not an address, or one that would cross the network unprotected.
    Refused,
    // On this machine, where TLS is optional and not verified.
    Loopback,
    Verified,
};
AddressTrust TrustOf(const std::string& url);

// Puts exactly one "/" between the two.
std::string JoinUrl(std::string_view base, std::string_view path);
// "name=value&name=value", percent-encoded: a form's body, or a query.
std::string EncodeForm(const FormFields& fields);

} // namespace plink
