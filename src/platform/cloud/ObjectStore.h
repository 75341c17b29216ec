#pragma once

#include "platform/Deployment.h"
#include "platform/Reply.h"
#include "platform/cloud/CloudAnswers.h"

namespace plink {

class CloudRequests;

struct ListQuery {
    std::string prefix;
    // Empty lists every key; otherwise keys that hold it after the prefix are grouped.
    std::string delimiter;
    // Only keys that sort after this are listed.
    std::string marker;
    // Keys and groups together; at most 1000.
    int limit = 1000;
};

// One bucket of the cloud's object store: whole texts by key. It is a small value, made by Cloud::OpenBucket. Requests
// for one key are carried out in the order made, and a write is sent even if its owner is gone. A key that is not safe
// (see CloudNames.h) fails, and so does every request to a bucket without a name.
class ObjectStore {
public:
    ObjectStore(CloudRequests& requests, BucketAccess access);

    void Get(const std::string& key, Reply<CloudRead> reply) const;
    void Put(const std::string& key, std::string text, Reply<CloudWrite> reply = {}) const;
    void List(const ListQuery& query, Reply<CloudListing> reply) const;

    // Reads `name` from the content-delivery host, which serves one folder of the bucket, such as "udid/". A deployment
    // without such a host reads the folder itself.
    void GetDelivered(const std::string& folder, const std::string& name, Reply<CloudRead> reply) const;

private:
    // Answers a request that must not be sent, and then gives true.
    template <class Answer>
    bool Refuses(bool isSafe, Reply<Answer>& reply) const;

    CloudRequests* m_Requests;
    BucketAccess m_Access;
};

} // namespace plink
