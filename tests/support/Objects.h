#pragma once

#include "platform/cloud/Cloud.h"
#include "support/PlatformTest.h"

namespace plink {

// A test's own way into a bucket, behind the back of the program under test. Each call runs a frame or so.
class Objects {
public:
    explicit Objects(const BucketAccess& access) : m_Store(Platform::GetCloud().OpenBucket(access)) {}

    void Put(const std::string& key, std::string text) const {
        Awaited<CloudWrite> write;
        m_Store.Put(key, std::move(text), write);
        EXPECT_TRUE(Await(write).succeeded) << key;
    }

    // Empty when there is no such object.
    std::string Get(const std::string& key) const {
        Awaited<CloudRead> read;
        m_Store.Get(key, read);
        return Await(read).text;
    }

private:
    template <class Answer>
    static Answer Await(const Awaited<Answer>& answer) {
        Platform::WaitForRequests();
        Engine::Get().Step(0.0f);
        return answer.value.value();
    }

    ObjectStore m_Store;
};

} // namespace plink
