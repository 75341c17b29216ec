/*
 * Makes the one CloudRequests object that the database, the sign-in and each opened bucket are
 * given to work through.
 */
#include "platform/cloud/Cloud.h"

#include "platform/cloud/CloudRequests.h"

namespace plink {

Cloud::Cloud(const Deployment& deployment, Requests& requests, Sandbox* sandbox)
    : m_Requests(std::make_unique<CloudRequests>(deployment, requests, sandbox)), m_Database(*m_Requests),
      m_SignIn(*m_Requests) {}

// Defined here because the unique_ptr can delete CloudRequests only where its type is complete.
Cloud::~Cloud() = default;

void Cloud::CheckDependencies(Reply<std::string> reply) {
    m_Requests->CheckDependencies(std::move(reply));
}

ObjectStore Cloud::OpenBucket(const BucketAccess& access) {
    return {*m_Requests, access};
}

} // namespace plink
