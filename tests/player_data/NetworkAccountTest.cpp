/*
 * Plays the account against servers reached over the network: one test gets a wiped device its
 * progress back from them, the other leaves every request unanswered and checks that neither
 * frames nor shutdown wait.
 */
#include "player_data/PlayerDataTest.h"
#include "support/DatabasePeer.h"
#include "support/S3rver.h"

#include <chrono>

namespace plink {
namespace {

using NetworkAccountTest = PlayerDataTest;

TEST_F(NetworkAccountTest, AWipedDeviceGetsItsAccountBackFromServers) {
    const S3rver objectStore(Folder() / "objects");
    const DatabasePeer database;
    objectStore.Configure(m_Deployment);
    database.Configure(m_Deployment);
    StartWithCloudAccount();
    const std::string userId = Account().GetUID();
    // Taken before the wipe, since afterwards only the servers hold it.
    const Progress progress = LocalProgress();

    WipeDevice();
    Start();
    Pass(10);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(kChoiceOffered));
    SwitchToCloudAccount(userId);
    EXPECT_TRUE(PassUntil(IsSynchronised));
    EXPECT_EQ(LocalProgress(), progress);
    EXPECT_EQ(CloudProgress(userId), progress);
    Quit();
}

TEST_F(NetworkAccountTest, ACloudThatNeverAnswersHoldsUpNeitherPlayNorQuitting) {
    const LoopbackServer silence([](const LoopbackServer::Request&) {
        return LoopbackServer::Response{.delivery = LoopbackServer::Delivery::Never};
    });
    m_Deployment.objectStoreUrl = m_Deployment.databaseUrl = m_Deployment.signInUrl = silence.Url();
    // A frame that waited for a single request would take this long.
    constexpr std::chrono::seconds kTimeout{60};
    m_Deployment.requestTimeoutSeconds = kTimeout.count();
    const auto begin = std::chrono::steady_clock::now();

    Start();
    RunSeconds(20);
    EXPECT_GT(CountRequests("sign-in"), 0);
    ChangeEverything();
    const Progress progress = LocalProgress();
    // Ends the first run with its requests still open; the progress can only come back from the
    // device.
    Start();
    EXPECT_EQ(LocalProgress(), progress);
    Quit();
    // Two runs get 30 seconds of real time together, while one request waited out would take 60.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, kTimeout / 2);
}

} // namespace
} // namespace plink
