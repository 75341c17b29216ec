#pragma once

#include "platform/Reply.h"

#include <string>
#include <utility>
#include <vector>

namespace plink {

class Requests;
struct HttpRequest;

struct HttpAnswer {
    // 0 when no whole answer arrived.
    int status = 0;
    std::string body;
    // Empty exactly when a whole answer with a 2xx status arrived. Never holds the address.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

// Names and values, in order. A value may hold any bytes.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Plain web requests, with the cloud's time-out and size cap. Any address but loopback must be HTTPS and is verified.
class HttpClient {
public:
    explicit HttpClient(Requests& requests) : m_Requests(requests) {}

    void Get(const std::string& url, Reply<HttpAnswer> reply);
    void PostForm(const std::string& url, const FormFields& fields, Reply<HttpAnswer> reply);

private:
    void Send(HttpRequest request, Reply<HttpAnswer> reply);

    Requests& m_Requests;
};

} // namespace plink
