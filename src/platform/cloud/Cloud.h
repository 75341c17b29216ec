#pragma once

#include "platform/cloud/CloudSignIn.h"
#include "platform/cloud/JsonDatabase.h"
#include "platform/cloud/ObjectStore.h"

#include <memory>

namespace plink {

class Requests;
class Sandbox;

// The object store, the database and its sign-in. Behind them is the embedded cloud, one file that the programs on this
// machine share, or, when the deployment sets addresses, servers on the network. Both behave alike: no request blocks
// a frame, and each is answered within the deployment's time-out.
class Cloud {
public:
    Cloud(const Deployment& deployment, Requests& requests, Sandbox* sandbox);
    ~Cloud();

    // Answers whether the cloud can be used at all, which being offline does not change: "" if so, otherwise why not.
    void CheckDependencies(Reply<std::string> reply);

    ObjectStore OpenBucket(const BucketAccess& access);
    JsonDatabase& Database() { return m_Database; }
    CloudSignIn& SignIn() { return m_SignIn; }

private:
    std::unique_ptr<CloudRequests> m_Requests;
    JsonDatabase m_Database;
    CloudSignIn m_SignIn;
};

} // namespace plink
