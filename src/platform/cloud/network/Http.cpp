/*
 * Performs single blocking HTTP requests through libcurl and classifies, joins and encodes the
 * addresses they use. Exchange refuses an unfit address first, then configures the thread's reused
 * handle, gathers the body through AppendToBody and watches the deadline through ShouldAbort. A
 * failed transfer throws, but an HTTP error status comes back as an ordinary response. It is the
 * caller who then judges it, through status, RequireOk or TakeWholeBody.
 */
#include "platform/cloud/network/Http.h"

#include "platform/cloud/CloudAnswers.h"
#include "platform/requests/Deadline.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace plink {
namespace {

constexpr uint32_t kLoopbackNetwork = 127;

// One deleter for the four kinds of libcurl handle; the pointer's type picks the overload, so each
// is released by its own function.
struct CurlFree {
    void operator()(CURL* transfer) const { curl_easy_cleanup(transfer); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(char* text) const { curl_free(text); }
};
template <class T>
using CurlOwned = std::unique_ptr<T, CurlFree>;

// libcurl allocates the text. The temporary owner frees it only after the returned string has
// copied it. A part that is absent reads as "".
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    return curl_url_get(url, part, &text, 0) == CURLUE_OK ? CurlOwned<char>(text).get() : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == kLoopbackNetwork);
}

std::string Escape(const std::string& text) {
    return CurlOwned<char>(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()))).get();
}

size_t AppendToBody(char* bytes, size_t /*one*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Tested before appending, so the body never grows past the cap. Returning fewer bytes than
    // were offered makes libcurl stop with CURLE_WRITE_ERROR, which Describe calls "too large".
    if (body.size() + count > kMaxCloudBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

// A result other than 0 ends the transfer with CURLE_ABORTED_BY_CALLBACK, which Describe reports
// as a timeout.
int ShouldAbort(void* deadline, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const Deadline*>(deadline)->HasPassed();
}

// Each worker keeps one, and with it its open connections.
CURL* FreshTransfer() {
    // A function's static is initialised once even when threads race for it, so the global setup
    // is done before the first handle is made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    thread_local const CurlOwned<CURL> transfer(curl_easy_init());
    // Clears the options of the request before, credentials included, but keeps the open
    // connections.
    curl_easy_reset(transfer.get());
    return transfer.get();
}

CurlOwned<curl_slist> HeadersOf(const HttpRequest& request) {
    curl_slist* list = nullptr;
    if (!request.contentType.empty())
        list = curl_slist_append(list, ("Content-Type: " + request.contentType).c_str());
    for (const std::string& header : request.headers)
        list = curl_slist_append(list, header.c_str());
    return CurlOwned<curl_slist>(list);
}

// Tells whether the end of the body was marked by the protocol: by HTTP/2 or later, by a
// Content-Length, or by a Transfer-Encoding. libcurl itself fails a transfer that stops short of
// such a mark, so after a successful one the body is whole. An unknown length is reported as -1.
bool WasFramed(CURL* transfer) {
    long version = 0;
    curl_off_t length = -1;
    curl_header* encoding = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_HTTP_VERSION, &version);
    curl_easy_getinfo(transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return version >= CURL_HTTP_VERSION_2_0 || length >= 0 ||
           curl_easy_header(transfer, "Transfer-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK;
}

const char* Describe(CURLcode failure) {
    switch (failure) {
    case CURLE_WRITE_ERROR:
        return "too large";
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_ABORTED_BY_CALLBACK:
        return "timed out";
    default:
        // The general text for the code. The detailed one would name the host.
        return curl_easy_strerror(failure);
    }
}

} // namespace

void HttpResponse::RequireOk() const {
    if (status != 200)
        throw std::runtime_error(StatusText());
}

std::string HttpResponse::TakeWholeBody() {
    RequireOk();
    if (!isKnownWhole)
        throw std::runtime_error("the answer may be cut short");
    // Moves the body out, so a response can give it only once.
    return std::move(body);
}

HttpResponse Exchange(const HttpRequest& request, const Deadline& deadline) {
    const AddressTrust trust = TrustOf(request.url);
    if (trust == AddressTrust::Refused)
        throw std::runtime_error("the address is not set, or is neither https nor loopback");

    HttpResponse response;
    // libcurl keeps only the pointer to this list, so it must live until the transfer is done.
    const CurlOwned<curl_slist> headers = HeadersOf(request);
    CURL* transfer = FreshTransfer();
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes 0 for "no limit", so a deadline that has run out is raised to 1 ms.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max(deadline.MillisecondsLeft(), 1L));
    curl_easy_setopt(transfer, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(transfer, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(transfer, CURLOPT_XFERINFODATA, &deadline);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);
    if (request.method != "GET") {
        // A connection kept from an earlier request may have died meanwhile, and then libcurl sends the request again
        // on a new one, unasked. A write is sent once per try, so it has a connection of its own.
        curl_easy_setopt(transfer, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
        // Changes only the verb. The POSTFIELDS options are what send a body, and the explicit
        // size lets it be empty or hold zero bytes. The body is not copied, so the request must
        // outlive the transfer.
        curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (trust == AddressTrust::Loopback) {
        // An empty proxy also overrides one set in the environment, which could not reach this
        // machine's own loopback.
        curl_easy_setopt(transfer, CURLOPT_PROXY, "");
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 0L);
    }
    if (!request.accessKeyId.empty()) {
        // libcurl signs with the user name and password as key id and secret. It copies these
        // strings, so the temporary may go at once.
        curl_easy_setopt(transfer, CURLOPT_AWS_SIGV4, ("aws:amz:" + request.signingRegion + ":s3").c_str());
        curl_easy_setopt(transfer, CURLOPT_USERNAME, request.accessKeyId.c_str());
        curl_easy_setopt(transfer, CURLOPT_PASSWORD, request.secretKey.c_str());
    }

    if (const CURLcode result = curl_easy_perform(transfer); result != CURLE_OK)
        throw std::runtime_error(Describe(result));
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.isKnownWhole = WasFramed(transfer);
    // The header belongs to the handle, which the next request reuses, so its value is copied now.
    if (curl_header* etag = nullptr; curl_easy_header(transfer, "ETag", 0, CURLH_HEADER, -1, &etag) == CURLHE_OK)
        response.etag = etag->value;
    return response;
}

AddressTrust TrustOf(const std::string& url) {
    const CurlOwned<CURLU> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return AddressTrust::Refused;
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if ((scheme == "http" || scheme == "https") && IsLoopback(PartOf(parsed.get(), CURLUPART_HOST)))
        return AddressTrust::Loopback;
    return scheme == "https" ? AddressTrust::Verified : AddressTrust::Refused;
}

// Looks only at the end of the base, so the path must come without a leading slash.
std::string JoinUrl(std::string_view base, std::string_view path) {
    return std::string(base).append(base.ends_with('/') ? "" : "/").append(path);
}

// Keeps the fields in the order given, which callers that sign the query rely on. The fields a =
// "1" and b = "x y" give "a=1&b=x%20y".
std::string EncodeForm(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields)
        encoded += (encoded.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return encoded;
}

} // namespace plink
