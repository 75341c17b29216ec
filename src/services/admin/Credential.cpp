#include "services/admin/Credential.h"

#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"

namespace plink {

BucketAccess Credential::GetAccess(eHost env) {
    if (env == eHost::DEVELOPMENT)
        return Platform::Settings().development.admin;
    return env == eHost::PRODUCTION ? Platform::Settings().production.admin : BucketAccess();
}

ObjectStore Credential::GetClient(eHost env) {
    return Platform::GetCloud().OpenBucket(GetAccess(env));
}

} // namespace plink
