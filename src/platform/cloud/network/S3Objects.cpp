/*
 * Reads, writes and lists objects in an S3-compatible store, and reads published ones through a
 * content-delivery host if one is set. Store requests pass through Signed, which adds address,
 * credentials and body digest, and then through Exchange. The methods do not take a status alone
 * as proof: a missing object, a stored text and a listing are each recognised by what the store
 * itself says.
 */
#include "platform/cloud/network/S3Objects.h"

#include "platform/cloud/ObjectStore.h"
#include "platform/cloud/network/Http.h"
#include "platform/device/Crypto.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace plink {
namespace {

// Some stores do not count groups against the limit.
void TrimTo(int limit, CloudListing& listing) {
    // Removes the entry that sorts last until the page fits, which needs both lists in ascending
    // order. With a limit of 2, the keys "a" and "d" and the prefix "b/" lose "d". Setting
    // truncated tells the caller that entries remain.
    while (std::ssize(listing.keys) + std::ssize(listing.prefixes) > limit) {
        const bool endsWithKey =
            listing.prefixes.empty() || (!listing.keys.empty() && listing.keys.back() > listing.prefixes.back());
        (endsWithKey ? listing.keys : listing.prefixes).pop_back();
        listing.truncated = true;
    }
}

// A missing bucket and a mistaken address answer 404 too, and say nothing about the object.
bool SaysNoSuchKey(const HttpResponse& response) {
    pugi::xml_document document;
    // A 404 whose body is not this error document gives false, and Get then throws for the status
    // instead of reporting Missing.
    return response.status == 404 && document.load_buffer(response.body.data(), response.body.size()) &&
           std::string_view(document.child("Error").child_value("Code")) == "NoSuchKey";
}

// A single-part upload's ETag is the MD5 of what the store has, in quotes.
bool IsDigestOf(std::string etag, const std::string& text) {
    // ToHex writes lower case, while a store may answer in capitals. A missing ETag is empty and
    // never matches, since the expected text has its quotes.
    std::ranges::transform(etag, etag.begin(), [](unsigned char c) { return std::tolower(c); });
    return etag == "\"" + Crypto::ToHex(Crypto::Md5(text)) + "\"";
}

} // namespace

CloudRead S3Objects::Get(const BucketAccess& access, const std::string& key, const Deadline& deadline) {
    // The key enters the address as it stands, so it must need no percent-encoding.
    HttpResponse response = Exchange(Signed(access, "/" + key, {}), deadline);
    return SaysNoSuchKey(response) ? CloudRead{CloudStatus::Missing}
                                   : CloudRead{CloudStatus::Found, response.TakeWholeBody()};
}

CloudRead S3Objects::GetDelivered(const BucketAccess& access, const std::string& folder, const std::string& name,
                                  const Deadline& deadline) {
    // Without a delivery host the object is read from the bucket with a signed request. The folder
    // and name are joined directly, so the folder brings its own slash.
    if (m_Deployment.contentDeliveryUrl.empty())
        return Get(access, folder + name, deadline);
    // Unsigned, and only the name is sent, so the configured address must already stand for the
    // folder. Here a 404 of whatever kind counts as Missing.
    HttpResponse response = Exchange({.url = JoinUrl(m_Deployment.contentDeliveryUrl, name)}, deadline);
    return response.status == 404 ? CloudRead{CloudStatus::Missing}
                                  : CloudRead{CloudStatus::Found, response.TakeWholeBody()};
}

void S3Objects::Put(const BucketAccess& access, const std::string& key, const std::string& text,
                    const Deadline& deadline) {
    const HttpRequest put{
        .method = "PUT", .body = text, .contentType = "text/plain", .headers = {"x-amz-storage-class: STANDARD"}};
    const HttpResponse response = Exchange(Signed(access, "/" + key, put), deadline);
    // Integer division accepts the whole 2xx range: 204 / 100 is 2.
    if (response.status / 100 != 2)
        throw std::runtime_error(response.StatusText());
    // A network's sign-in page or a proxy's error page may come with a 200 too. Only the store's own digest of what it
    // has stored says that the text is there.
    if (!IsDigestOf(response.etag, text))
        throw std::runtime_error("the store did not acknowledge the write");
}

CloudListing S3Objects::List(const BucketAccess& access, const ListQuery& query, const Deadline& deadline) {
    // The signature needs the parameters in alphabetical order.
    FormFields parameters{{"delimiter", query.delimiter},
                          {"marker", query.marker},
                          {"max-keys", std::to_string(query.limit)},
                          {"prefix", query.prefix}};
    // Leaves out what is not set, such as the marker of a first page, and keeps the order of the
    // rest. A delimiter "/" and a limit of 100 alone give "?delimiter=%2F&max-keys=100" behind the
    // bucket's name.
    std::erase_if(parameters, [](const auto& parameter) { return parameter.second.empty(); });
    const HttpResponse response = Exchange(Signed(access, "?" + EncodeForm(parameters), {}), deadline);
    response.RequireOk();

    pugi::xml_document document;
    // Turns away a page that is not a listing despite its 200. A listing cut short fails too,
    // because its root element is never closed.
    if (!document.load_buffer(response.body.data(), response.body.size()) || !document.child("ListBucketResult"))
        throw std::runtime_error("malformed listing");
    const pugi::xml_node result = document.child("ListBucketResult");
    CloudListing listing{.succeeded = true, .truncated = result.child("IsTruncated").text().as_bool()};
    for (const pugi::xml_node object : result.children("Contents"))
        listing.keys.emplace_back(object.child_value("Key"));
    for (const pugi::xml_node group : result.children("CommonPrefixes"))
        listing.prefixes.emplace_back(group.child_value("Prefix"));
    TrimTo(query.limit, listing);
    return listing;
}

// Completes a copy of the request and sends nothing. The method, body and content type must be
// final beforehand, since the digest and the signature are made for them.
HttpRequest S3Objects::Signed(const BucketAccess& access, const std::string& target, HttpRequest request) const {
    if (access.accessKeyId.empty() || access.secretKey.empty())
        throw std::runtime_error("no access key is set");
    request.url = JoinUrl(m_Deployment.objectStoreUrl, access.bucket + target);
    request.signingRegion = m_Deployment.region;
    request.accessKeyId = access.accessKeyId;
    request.secretKey = access.secretKey;
    // Sent for an empty body as well, as the digest of no bytes.
    request.headers.push_back("x-amz-content-sha256: " + Crypto::ToHex(Crypto::Sha256(request.body)));
    // Only temporary credentials come with a session token; the store needs it to recognise their
    // key id.
    if (!access.sessionToken.empty())
        request.headers.push_back("x-amz-security-token: " + access.sessionToken);
    return request;
}

} // namespace plink
