#include "platform/cloud/HttpClient.h"

#include "platform/cloud/network/Http.h"
#include "platform/requests/Requests.h"

namespace plink {

void HttpClient::Get(const std::string& url, Reply<HttpAnswer> reply) {
    Send({.url = url}, std::move(reply));
}

void HttpClient::PostForm(const std::string& url, const FormFields& fields, Reply<HttpAnswer> reply) {
    Send({.method = "POST", .url = url, .body = EncodeForm(fields), .contentType = kFormContentType}, std::move(reply));
}

void HttpClient::Send(HttpRequest request, Reply<HttpAnswer> reply) {
    if (m_Requests.IsCutOff())
        return m_Requests.Fail(std::move(reply), "offline");
    const RequestRoute route{.strand = request.url, .isWrite = request.method != "GET"};
    auto send = [request = std::move(request)](const Deadline& deadline) {
        HttpResponse response = Exchange(request, deadline);
        return HttpAnswer{response.status, std::move(response.body),
                          response.status / 100 == 2 ? "" : response.StatusText()};
    };
    m_Requests.Run<HttpAnswer>(route, std::move(send), std::move(reply));
}

} // namespace plink
