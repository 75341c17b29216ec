#include "foundation/utilities/EnumNames.h"
#include "player_data/PlayerDataTest.h"
#include "player_data/cloud/IntervalCloudSave.h"
#include "screens/account/OutsideCloudTest.h"

#include <ranges>
#include <regex>

namespace plink {
namespace {

using Response = LoopbackServer::Response;
using enum LoopbackServer::Delivery;

// Enough for every request of a long test.
constexpr int kEveryTime = 100000;

// The whole game on s3rver and DatabasePeer, each behind a proxy that keeps its connections open as a real server
// does, and that can answer in the servers' stead.
class CloudAcknowledgementTest : public OutsideCloudTest {
protected:
    void SetUp() override {
        OutsideCloudTest::SetUp();
        UseOutsideCloud(DatabaseRoute::ThroughProxy, LoopbackServer::Connections::KeepOpen);
    }
    // The game's connections end with it, and only then can the proxies stop.
    void TearDown() override { Play("quit"); }

    // The account of this device comes back from the cloud onto its hardware, wiped.
    void Restore(const std::string& device) {
        Play("device wiped" + std::to_string(++m_Wipes) + " " + device);
        Play(R"(begin
                wait-for UI_ChooseAccount
                tap-while DarkBackground
                tap UI_ChooseAccount/Cloud
                tap UI_ChooseAccount/Confirm
                tap UI_ChooseAccountConfirm/Confirm
                begin)");
        EXPECT_EQ(Account().GetUID(), m_UserId);
    }
    // Every kind in the cloud is as on the device, but for when and where the user file was written, once the kinds
    // whose changes go out every few minutes have had their turn.
    void ExpectTheCloudHoldsWhatTheDeviceHolds() {
        Synchronise();
        Play("wait " + std::to_string(IntervalCloudSave::kUserIntervalSeconds));
        for (const SaveFileType kind : kSaveFileTypes | std::views::drop(1))
            EXPECT_EQ(PlayerDataTest::Steady(CloudFile(kind, m_UserId)),
                      PlayerDataTest::Steady(Account().m_UserData.GetDataForServer(kind)))
                << NameOf(kind);
        UserData cloud;
        ASSERT_TRUE(cloud.LoadUserDataFromServer(CloudFile(SaveFileType::USER, m_UserId), true));
        EXPECT_EQ(cloud.m_Gems, Account().m_UserData.m_Gems);
        EXPECT_EQ(cloud.m_TotalBuildingBought, Account().m_UserData.m_TotalBuildingBought);
    }
    struct Tries {
        int made = 0;
        int sent = 0;
        bool operator==(const Tries&) const = default;
        friend void PrintTo(const Tries& tries, std::ostream* out) {
            *out << tries.made << " made, " << tries.sent << " sent";
        }
    };
    // Runs the game for that long and gives, for each object of the account, the uploads that the game tried meanwhile
    // and the requests that reached the proxy.
    std::map<std::string, Tries> CountUploads(double seconds) {
        const std::string folder = "users/" + m_UserId + "/";
        const std::size_t madeBefore = m_Driver.World().cloudRequests.size();
        const std::size_t sentBefore = m_Objects->Requests().size();
        Play("wait " + std::to_string(seconds));
        std::map<std::string, Tries> tries;
        for (const std::string& request : m_Driver.World().cloudRequests | std::views::drop(madeBefore)) {
            if (request.starts_with("put " + folder))
                ++tries[request.substr(4 + folder.size())].made;
        }
        for (const std::string& request : m_Objects->Requests() | std::views::drop(sentBefore)) {
            if (request.starts_with("PUT /production/" + folder))
                ++tries[request.substr(16 + folder.size())].sent;
        }
        return tries;
    }

    std::string m_UserId;
    int m_Wipes = 0;
};

// 200 with a body that another server wrote, or without the store's digest of what was sent.
const Response kFalseAcknowledgements[] = {
    {200, "<html><body>Sign in to use this network</body></html>"},
    {200, R"({"error": {"code": 50)"},
    {200, ""},
    {200, "", Whole, {{"ETag", "\"d41d8cd98f00b204e9800998ecf8427e\""}}},
};

TEST_F(CloudAcknowledgementTest, AnUploadThatTheStoreDidNotAcknowledgeIsSentAgainWhenItIsBack) {
    m_UserId = StartDevice("phone");
    GiveItems();
    Synchronise();
    int gems = Account().m_UserData.m_Gems;
    for (const Response& answer : kFalseAcknowledgements) {
        SCOPED_TRACE(answer.body);
        m_Objects->Inject({"PUT /production/users/" + m_UserId + "/", answer, kEveryTime});
        Play("give gems 25");
        BuildAHut();
        Play("wait 600");
        UserData cloud;
        ASSERT_TRUE(cloud.LoadUserDataFromServer(CloudFile(SaveFileType::USER, m_UserId), true));
        EXPECT_EQ(cloud.m_Gems, gems);
        // Played on after the store is back, and started again, the game has the cloud catch up.
        m_Objects->PutRight();
        Play("wait 60\n restart\n begin");
        ExpectTheCloudHoldsWhatTheDeviceHolds();
        gems = Account().m_UserData.m_Gems;
    }
    const PlayerDataTest::Progress progress = PlayerDataTest::SteadyLocalProgress();
    Restore("phone");
    EXPECT_EQ(PlayerDataTest::SteadyLocalProgress(), progress);
}

// The link from the device to the account is the database's, and without it a wiped device would not find its account.
TEST_F(CloudAcknowledgementTest, ADeviceLinkThatTheDatabaseDidNotAcknowledgeIsWrittenAgain) {
    const Response answers[] = {
        {200, "<html><body>Sign in to use this network</body></html>"},
        {200, R"({"uid": "AB1"})"},
        {200, "null"},
    };
    for (const Response& answer : answers) {
        SCOPED_TRACE(answer.body);
        const std::string device = "tablet" + std::to_string(m_Wipes);
        m_DatabaseProxy->Inject({"PUT /tree/LIV/UDID/", answer, kEveryTime});
        Play("device " + device + "\n skip-tutorial\n wait 120");
        m_UserId = Account().GetUID();
        EXPECT_FALSE(IsSynchronised());
        m_DatabaseProxy->PutRight();
        Synchronise();
        EXPECT_EQ(DeviceLink(Account().GetCurrentUdid()), m_UserId);
        Play("give gems 25");
        Synchronise();
        const int gems = Account().m_UserData.m_Gems;
        Restore(device);
        EXPECT_EQ(Account().m_UserData.m_Gems, gems);
    }
}

// A network that resets the connection of each upload, also one that had served the game before.
TEST_F(CloudAcknowledgementTest, EachTryOfARefusedUploadIsOneRequest) {
    m_UserId = StartDevice("phone");
    GiveItems();
    Synchronise();
    m_Objects->Inject({"PUT /production/users/" + m_UserId + "/", {.delivery = Reset}, kEveryTime});
    Play("give gems 25");
    GiveItems();
    // The back-off's tries, after 5, 10, 20, 40, 80, 160, 320, 620 and 920 seconds, each one request.
    const std::map<std::string, Tries> tries = CountUploads(1200);
    EXPECT_THAT(tries, testing::IsSupersetOf({testing::Key("uad.txt"), testing::Key("buildings.txt"),
                                              testing::Key("troops.txt"), testing::Key("achievements.txt")}));
    EXPECT_THAT(tries, testing::Each(testing::Pair(testing::_, Tries{9, 9})));

    m_Objects->PutRight();
    ExpectTheCloudHoldsWhatTheDeviceHolds();
    const PlayerDataTest::Progress progress = PlayerDataTest::SteadyLocalProgress();
    Restore("phone");
    EXPECT_EQ(PlayerDataTest::SteadyLocalProgress(), progress);
}

} // namespace
} // namespace plink
