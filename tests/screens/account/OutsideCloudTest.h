#pragma once

#include "screens/account/CloudAccountTest.h"
#include "support/DatabasePeer.h"
#include "support/FaultyProxy.h"
#include "support/S3rver.h"

namespace plink {

// The whole game on s3rver and DatabasePeer instead of the embedded cloud, the object store behind a proxy that a test
// can make faulty, and the database behind one too where a test asks for it.
class OutsideCloudTest : public CloudAccountTest {
protected:
    enum class DatabaseRoute { Direct, ThroughProxy };

    void UseOutsideCloud(DatabaseRoute route,
                         LoopbackServer::Connections connections = LoopbackServer::Connections::CloseEach) {
        Deployment& settings = m_Driver.Settings();
        m_ObjectStore.emplace(Folder() / "objects");
        m_ObjectStore->Configure(settings);
        m_Database.Configure(settings);
        m_Objects.emplace(settings.objectStoreUrl, connections);
        settings.objectStoreUrl = m_Objects->Url();
        if (route == DatabaseRoute::ThroughProxy) {
            m_DatabaseProxy.emplace(settings.databaseUrl, connections);
            settings.databaseUrl = m_DatabaseProxy->Url();
        }
    }

    std::optional<S3rver> m_ObjectStore;
    DatabasePeer m_Database;
    std::optional<FaultyProxy> m_Objects;
    std::optional<FaultyProxy> m_DatabaseProxy;
};

} // namespace plink
