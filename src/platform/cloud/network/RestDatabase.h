#pragma once

#include "platform/cloud/CloudBackend.h"

namespace plink {

struct HttpRequest;

// A JSON-tree database over REST: GET, PUT, PATCH and POST on <database>/<path>.json?auth=<token>.
class RestDatabase : public DatabaseBackend {
public:
    RestDatabase(std::string url, AccountBackend& accounts) : m_Url(std::move(url)), m_Accounts(accounts) {}

    CloudRead Get(const DatabasePath& path, const Deadline& deadline) override;
    std::string Write(DatabaseVerb verb, const DatabasePath& path, const std::string& json,
                      const Deadline& deadline) override;

private:
    // Gives the body of a successful answer.
    std::string Send(const DatabasePath& path, HttpRequest request, const Deadline& deadline);

    std::string m_Url;
    AccountBackend& m_Accounts;
};

} // namespace plink
