#pragma once

#include "platform/cloud/ObjectStore.h"
#include "player_data/cloud/eHost.h"

namespace plink {

// The operator's way into the two buckets, from the deployment's admin settings. Only DEVELOPMENT and PRODUCTION have a
// bucket: every request for another environment fails.
class Credential {
public:
    // The bucket's name and the operator's key. Never log or show the key.
    static BucketAccess GetAccess(eHost env);
    static ObjectStore GetClient(eHost env);
};

} // namespace plink
