#include "foundation/utilities/EnumNames.h"
#include "player_data/PlayerDataTest.h"

namespace plink {
namespace {

// Each request of a whole flow in turn fails, times out, loses its answer or has the game killed around it. Afterwards
// the account must be whole, on the device and in the cloud.
class FaultSweepTest : public PlayerDataTest, public testing::WithParamInterface<CloudFault::Kind> {
protected:
    // Runs the game until it has nothing more to do, choosing the cloud's account whenever it is offered.
    bool PlayToTheEnd(const std::string& userId) {
        Start();
        return PassUntil(
            [&] {
                for (const std::string& error : TakeErrors()) {
                    if (error == kChoiceOffered)
                        SwitchToCloudAccount(userId);
                    else
                        EXPECT_THAT(error,
                                    testing::AnyOf("Anonymous Async is Faulted!", testing::HasSubstr("DB faulted!")));
                }
                return IsSynchronised();
            },
            400.0);
    }

    // From the state that the device and the cloud are in now. An empty id stands for any new one.
    void Sweep(const std::string& userId, const Progress& expected, int minimumRequests) {
        Quit();
        const std::filesystem::path kept = Folder() / "kept";
        const std::array folders{m_Deployment.dataFolder, m_Deployment.cloudFolder};
        std::filesystem::create_directories(kept);
        for (const auto& folder : folders) {
            std::filesystem::create_directories(folder);
            std::filesystem::copy(folder, kept / folder.filename(), std::filesystem::copy_options::recursive);
        }

        m_Sandbox.online = true;
        m_Sandbox.cloudRequests.clear();
        ASSERT_TRUE(PlayToTheEnd(userId));
        const std::vector<std::string> requests = m_Sandbox.cloudRequests;
        ASSERT_GE(std::ssize(requests), minimumRequests);

        for (int request = 1; request <= std::ssize(requests) && !HasFailure(); ++request) {
            SCOPED_TRACE(std::to_string(request) + ": " + requests[request - 1]);
            Quit();
            for (const auto& folder : folders) {
                std::filesystem::remove_all(folder);
                std::filesystem::copy(kept / folder.filename(), folder, std::filesystem::copy_options::recursive);
            }
            PlayWithFault(request, userId);
            if (!userId.empty()) {
                EXPECT_EQ(Account().GetUID(), userId);
            }
            EXPECT_FALSE(Account().m_IsPermanentlyOffline);
            EXPECT_EQ(LocalProgress(), expected);
            EXPECT_EQ(CloudProgress(Account().GetUID()), expected);
            EXPECT_EQ(ReadNode({"LIV", "UDID", Account().GetCurrentUdid()}).text, '"' + Account().GetUID() + '"');
        }
    }

    void PlayWithFault(int request, const std::string& userId) {
        FailRequest(request, GetParam());
        if (GetParam() == CloudFault::Kind::KillBefore || GetParam() == CloudFault::Kind::KillAfter) {
            EXPECT_TRUE(WasKilled(Fork([&] { PlayToTheEnd(userId); })));
            m_Sandbox.fault.reset();
        }
        EXPECT_TRUE(PlayToTheEnd(userId));
        EXPECT_GE(std::ssize(m_Sandbox.cloudRequests), m_Sandbox.fault.value_or(CloudFault{}).request);
        m_Sandbox.fault.reset();
    }
};

TEST_P(FaultSweepTest, FirstSignInOfAPlayerWhoBeganOffline) {
    m_Sandbox.online = false;
    Start();
    ChangeEverything();
    Sweep("", LocalProgress(), 20);
}

TEST_P(FaultSweepTest, UploadOfWhatWasPlayedOffline) {
    StartWithCloudAccount();
    ChangeEverything(2);
    Sweep(std::string(Account().GetUID()), LocalProgress(), 18);
}

TEST_P(FaultSweepTest, RecoveryOnAWipedDevice) {
    StartWithCloudAccount();
    const std::string userId = Account().GetUID();
    const Progress progress = LocalProgress();
    WipeDevice();
    Sweep(userId, progress, 22);
}

// The tablet is linked to the account, as by a transfer, while the user file still names the phone.
TEST_P(FaultSweepTest, RecoveryOnAnotherDevice) {
    StartWithCloudAccount();
    const std::string userId = Account().GetUID();
    const Progress progress = LocalProgress();
    UseDevice("tablet");
    Start();
    ASSERT_TRUE(PassUntil(IsSynchronised));
    WriteNode({"LIV", "UDID", Account().GetCurrentUdid()}, '"' + userId + '"');
    WipeDevice();
    Sweep(userId, progress, 22);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, FaultSweepTest,
                         testing::Values(CloudFault::Kind::Fail, CloudFault::Kind::TimeOut,
                                         CloudFault::Kind::LoseAnswer, CloudFault::Kind::KillBefore,
                                         CloudFault::Kind::KillAfter),
                         [](const auto& test) { return NameOf(test.param); });

} // namespace
} // namespace plink
