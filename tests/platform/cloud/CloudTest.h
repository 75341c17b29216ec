/*
 * Turns the cloud's callback-style requests into plain calls for tests. Each request helper hands
 * Ask a target, a member function pointer and the arguments, and returns what Ask brings back.
 * Nothing is kept between calls: the bucket is opened anew from the current settings, and the
 * database and sign-in are looked up through Platform each time, so the helpers still fit after a
 * test has restarted the engine with another deployment.
 */
#pragma once

#include "platform/cloud/Cloud.h"
#include "support/PlatformTest.h"

namespace plink {

// Makes each cloud request a plain call that returns its answer.
class CloudTest : public PlatformTest {
protected:
    static ObjectStore Bucket() { return Platform::GetCloud().OpenBucket(Platform::Settings().production.player); }
    static JsonDatabase& Database() { return Platform::GetCloud().Database(); }
    static CloudSignIn& Accounts() { return Platform::GetCloud().SignIn(); }

    static CloudRead Get(const std::string& key) { return Ask<CloudRead>(Bucket(), &ObjectStore::Get, key); }
    // The folder is fixed here and passed apart from the name, so a caller gives "d.txt", not
    // "udid/d.txt".
    static CloudRead GetDelivered(const std::string& name) {
        return Ask<CloudRead>(Bucket(), &ObjectStore::GetDelivered, "udid/", name);
    }
    static CloudWrite Put(const std::string& key, const std::string& text) {
        return Ask<CloudWrite>(Bucket(), &ObjectStore::Put, key, text);
    }
    static CloudListing List(const ListQuery& query) { return Ask<CloudListing>(Bucket(), &ObjectStore::List, query); }

    static SignInAnswer SignIn() { return Ask<SignInAnswer>(Accounts(), &CloudSignIn::SignInAnonymously); }
    static CloudRead Read(const DatabasePath& path) { return Ask<CloudRead>(Database(), &JsonDatabase::Get, path); }
    static CloudWrite Set(const DatabasePath& path, const std::string& json) {
        return Ask<CloudWrite>(Database(), &JsonDatabase::Set, path, json);
    }
    static CloudWrite Update(const DatabasePath& path, const std::string& json) {
        return Ask<CloudWrite>(Database(), &JsonDatabase::Update, path, json);
    }
    static CloudWrite Push(const DatabasePath& path, const std::string& json) {
        return Ask<CloudWrite>(Database(), &JsonDatabase::Push, path, json);
    }
};

} // namespace plink
