#include "platform/cloud/ObjectStore.h"

#include "platform/cloud/CloudRequests.h"

#include <algorithm>

namespace plink {
namespace {

constexpr int kMaxPageSize = 1000;

// Empty, a key, or a folder with its "/".
bool IsSafePrefix(const std::string& prefix) {
    return prefix.empty() || IsSafeObjectKey(prefix) || IsSafeObjectKey(prefix + "_");
}

} // namespace

ObjectStore::ObjectStore(CloudRequests& requests, BucketAccess access)
    : m_Requests(&requests), m_Access(std::move(access)) {}

template <class Answer>
bool ObjectStore::Refuses(bool isSafe, Reply<Answer>& reply) const {
    if (isSafe && !m_Access.bucket.empty())
        return false;
    m_Requests->Refuse(std::move(reply), isSafe ? "no bucket is set" : "unsafe key");
    return true;
}

void ObjectStore::Get(const std::string& key, Reply<CloudRead> reply) const {
    if (Refuses(IsSafeObjectKey(key), reply))
        return;
    auto get = [access = m_Access, key](CloudBackend& cloud, const Deadline& deadline) {
        return cloud.objects->Get(access, key, deadline);
    };
    m_Requests->Send({"get " + key, key}, std::move(get), std::move(reply));
}

void ObjectStore::GetDelivered(const std::string& folder, const std::string& name, Reply<CloudRead> reply) const {
    const std::string key = folder + name;
    if (Refuses(IsSafeObjectKey(key) && name.find('/') == name.npos, reply))
        return;
    auto get = [access = m_Access, folder, name](CloudBackend& cloud, const Deadline& deadline) {
        return cloud.objects->GetDelivered(access, folder, name, deadline);
    };
    m_Requests->Send({"get-delivered " + key, key}, std::move(get), std::move(reply));
}

void ObjectStore::Put(const std::string& key, std::string text, Reply<CloudWrite> reply) const {
    if (Refuses(IsSafeObjectKey(key), reply))
        return;
    if (text.size() > kMaxCloudBytes)
        return m_Requests->Refuse(std::move(reply), "too large");
    auto put = [access = m_Access, key, text = std::move(text)](CloudBackend& cloud, const Deadline& deadline) {
        cloud.objects->Put(access, key, text, deadline);
        return CloudWrite{.succeeded = true};
    };
    m_Requests->Send({"put " + key, key, true}, std::move(put), std::move(reply));
}

void ObjectStore::List(const ListQuery& query, Reply<CloudListing> reply) const {
    if (Refuses(IsSafePrefix(query.prefix) && IsSafePrefix(query.marker), reply))
        return;
    ListQuery page = query;
    page.limit = std::clamp(query.limit, 1, kMaxPageSize);
    auto list = [access = m_Access, page](CloudBackend& cloud, const Deadline& deadline) {
        return cloud.objects->List(access, page, deadline);
    };
    m_Requests->Send({"list " + query.prefix, query.prefix + "*"}, std::move(list), std::move(reply));
}

} // namespace plink
