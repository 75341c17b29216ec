#pragma once

#include "platform/cloud/CloudBackend.h"

namespace plink {

struct Deployment;
struct HttpRequest;

// An S3-compatible object store, addressed as <store>/<bucket>/<key>, and the content-delivery host in front of it.
class S3Objects : public ObjectBackend {
public:
    explicit S3Objects(const Deployment& deployment) : m_Deployment(deployment) {}

    CloudRead Get(const BucketAccess& access, const std::string& key, const Deadline& deadline) override;
    CloudRead GetDelivered(const BucketAccess& access, const std::string& folder, const std::string& name,
                           const Deadline& deadline) override;
    void Put(const BucketAccess& access, const std::string& key, const std::string& text,
             const Deadline& deadline) override;
    CloudListing List(const BucketAccess& access, const ListQuery& query, const Deadline& deadline) override;

private:
    // `target` is what follows the bucket's name in the address.
    HttpRequest Signed(const BucketAccess& access, const std::string& target, HttpRequest request) const;

    const Deployment& m_Deployment;
};

} // namespace plink
