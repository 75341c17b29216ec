#include "player_data/cloud/ItemRescue.h"
#include "engine/core/Time.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/Platform.h"
#include "platform/storage/SaveFiles.h"
#include "player_data/saves/LoadingSavingInterface.h"
#include "screens/account/OutsideCloudTest.h"

#include <ranges>
#include <variant>

namespace plink {
namespace {

// The whole game with its cloud behind a faulty proxy, on a device whose item file has been damaged: the game starts
// without the file's items and asks the cloud for its copy.
class ItemRescueTest : public OutsideCloudTest {
protected:
    void SetUp() override {
        OutsideCloudTest::SetUp();
        UseOutsideCloud(DatabaseRoute::Direct);
    }

    static const char* FileOf(SaveFileType kind) {
        return kind == SaveFileType::BUILDINGS ? "Data/building.dat" : "Data/troop.dat";
    }

    // A player with a building and troops, all of them in the cloud.
    void StartPlayer(const std::string& device) {
        m_UserId = StartDevice(device);
        GiveItems();
        Synchronise();
        for (const SaveFileType kind : {SaveFileType::BUILDINGS, SaveFileType::TROOPS}) {
            ASSERT_EQ(CloudFile(kind, m_UserId), Account().m_UserData.GetDataForServer(kind)) << NameOf(kind);
            ASSERT_THAT(CloudFile(kind, m_UserId), testing::ContainsRegex("[A-Z]+_"));
        }
    }

    // As a flipped bit would: the file stays readable, and only its checksum finds the damage out.
    void DamageAndRestart(SaveFileType kind) {
        std::string bytes = Platform::Files().Read(FileOf(kind)).value();
        const std::size_t name = bytes.find(kind == SaveFileType::BUILDINGS ? "BUILD_" : "TROOP_");
        ASSERT_NE(name, std::string::npos);
        bytes[name + 2] ^= 0x02;
        Platform::Files().Write(FileOf(kind), bytes);
        Play("allow-error \"is damaged\"\n wait 0.1\n restart 1\n begin");
        ASSERT_TRUE(LoadingSavingInterface::IsLost(kind));
    }

    // Leaves the island bare of popups, which would hold the rescue back.
    void ClosePopups() {
        // Nor are there any while the game reloads.
        if (!UserAccountManager::HasInstance() || !Account().IsUserDataReady())
            return;
        for (int popup = 0; popup < 5 && !m_Driver.StateOf("panels").empty(); ++popup)
            Play("back\n wait 1");
    }

    std::string Read(SaveFileType kind) const {
        return "GET /production/users/" + m_UserId + "/" + Connection::GetFilename(kind);
    }
    std::string Write(SaveFileType kind) const {
        return "PUT /production/users/" + m_UserId + "/" + Connection::GetFilename(kind);
    }
    std::vector<std::string> RequestsSince(std::size_t first) const {
        const std::vector<std::string> requests = m_Objects->Requests();
        return {requests.begin() + std::ptrdiff_t(std::min(first, requests.size())), requests.end()};
    }

    std::string m_UserId;
    // The damaged kind's text in the cloud before the damage.
    std::string m_Cloud;
};

// Answers of a faulty cloud with a status of 200: a proxy's error page, JSON cut short, a body cut to nothing, and the
// file itself cut short inside an item's name or inside its last record.
TEST_F(ItemRescueTest, AnUnreadableAnswerBringsNothingBackAndLeavesTheCloudCopyUntilAWholeOne) {
    struct Case {
        SaveFileType kind;
        const char* answer;
        // The cloud's own text, cut short after the first character of an item's name (kNameCut) or before the last
        // field.
        std::variant<std::string, int> body;
    };
    constexpr int kNameCut = 0, kLastRecordCut = 1;
    const Case cases[] = {
        {SaveFileType::BUILDINGS, "garbage", "<html><body>502 Bad Gateway</body></html>"},
        {SaveFileType::BUILDINGS, "cut-off JSON", R"({"error": {"code": 50)"},
        {SaveFileType::BUILDINGS, "empty", ""},
        {SaveFileType::BUILDINGS, "cut-off name", kNameCut},
        {SaveFileType::BUILDINGS, "cut inside the last record", kLastRecordCut},
        {SaveFileType::TROOPS, "garbage", "<html><body>502 Bad Gateway</body></html>"},
        {SaveFileType::TROOPS, "cut-off JSON", R"({"error": {"code": 50)"},
        {SaveFileType::TROOPS, "empty", ""},
        {SaveFileType::TROOPS, "cut-off name", kNameCut},
        {SaveFileType::TROOPS, "cut inside the last record", kLastRecordCut},
    };
    const auto bodyOf = [&](const Case& test) {
        if (const auto* body = std::get_if<std::string>(&test.body))
            return *body;
        if (std::get<int>(test.body) == kNameCut)
            return m_Cloud.substr(0, m_Cloud.find('_') + 3);
        const std::string whole(Strings::Trim(m_Cloud));
        return whole.substr(0, whole.rfind(' '));
    };
    int devices = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(NameOf(test.kind) + ", " + test.answer);
        StartPlayer("phone" + std::to_string(++devices));
        m_Cloud = CloudFile(test.kind, m_UserId);
        const std::size_t first = m_Objects->Requests().size();
        const std::string body = bodyOf(test);
        m_Objects->Inject({Read(test.kind), {200, body}});
        DamageAndRestart(test.kind);
        ClosePopups();
        m_Driver.RunUntil([&] { return m_Objects->HasInjected(); }, "the rescue's first read", 60.0);
        // Until the next read, the device has only what it had acquired since: none of the kind.
        EXPECT_TRUE(LoadingSavingInterface::IsLost(test.kind));
        EXPECT_THAT(Account().m_UserData.GetDataForServer(test.kind), testing::Not(testing::ContainsRegex("[A-Z]+_")));
        Play("wait 1");
        EXPECT_THAT(RequestsSince(first), testing::Not(testing::Contains(Write(test.kind))));

        m_Driver.RunUntil([&] { return !LoadingSavingInterface::IsLost(test.kind); }, "the rescue", 60.0);
        Play("begin");
        ClosePopups();
        Synchronise();
        EXPECT_EQ(Account().m_UserData.GetDataForServer(test.kind), m_Cloud);
        EXPECT_EQ(CloudFile(test.kind, m_UserId), m_Cloud);
        // The kind went up only after the read that was whole.
        const std::vector<std::string> requests = RequestsSince(first);
        const auto reads = std::ranges::count(requests, Read(test.kind));
        EXPECT_GE(reads, 2);
        const auto firstWrite = std::ranges::find(requests, Write(test.kind));
        EXPECT_EQ(std::count(requests.begin(), firstWrite, Read(test.kind)), 2);
        if (HasFailure()) {
            ADD_FAILURE() << testing::PrintToString(requests);
            return;
        }
    }
}

// The cloud says that it has no copy: there is nothing to bring back, and what the device has goes up as the kind.
TEST_F(ItemRescueTest, ACloudWithoutACopyEndsTheRescue) {
    StartPlayer("phone");
    const std::size_t first = m_Objects->Requests().size();
    m_Objects->Inject({Read(SaveFileType::BUILDINGS), {404, "<Error><Code>NoSuchKey</Code></Error>"}});
    DamageAndRestart(SaveFileType::BUILDINGS);
    ClosePopups();
    m_Driver.RunUntil([&] { return !LoadingSavingInterface::IsLost(SaveFileType::BUILDINGS); }, "the rescue", 60.0);
    Synchronise();
    EXPECT_TRUE(m_Objects->HasInjected());
    EXPECT_EQ(std::ranges::count(RequestsSince(first), Read(SaveFileType::BUILDINGS)), 1);
    EXPECT_EQ(Account().m_UserData.GetDataForServer(SaveFileType::BUILDINGS), "| ");
    EXPECT_EQ(CloudFile(SaveFileType::BUILDINGS, m_UserId), "| ");
}

// A cloud that keeps answering so is asked less and less often, and the other kind is brought back meanwhile.
TEST_F(ItemRescueTest, ReadsThatStayUnreadableAreAskedAgainLessAndLessOften) {
    StartPlayer("phone");
    const std::string troops = CloudFile(SaveFileType::TROOPS, m_UserId);
    m_Cloud = CloudFile(SaveFileType::BUILDINGS, m_UserId);
    const std::size_t first = m_Objects->Requests().size();
    m_Objects->Inject({Read(SaveFileType::BUILDINGS), {200, "<html><body>502 Bad Gateway</body></html>"}, 1000});
    std::string bytes = Platform::Files().Read(FileOf(SaveFileType::TROOPS)).value();
    bytes[bytes.find("TROOP_") + 2] ^= 0x02;
    Platform::Files().Write(FileOf(SaveFileType::TROOPS), bytes);
    DamageAndRestart(SaveFileType::BUILDINGS);
    ASSERT_TRUE(LoadingSavingInterface::IsLost(SaveFileType::TROOPS));
    ClosePopups();

    // The game time of each read of the buildings once the troops are back, which reloads the game.
    std::vector<double> reads;
    bool hasTroops = false;
    const double start = Time::SinceStart();
    for (std::size_t seen = 0;
         Time::SinceStart() - start < 250.0 && (reads.empty() || reads.back() - reads.front() < 200.0);) {
        Play("wait 0.25");
        const std::vector<std::string> requests = RequestsSince(first);
        for (; seen < requests.size(); ++seen) {
            hasTroops |= requests[seen] == Read(SaveFileType::TROOPS);
            if (hasTroops && requests[seen] == Read(SaveFileType::BUILDINGS))
                reads.push_back(Time::SinceStart());
        }
        ClosePopups();
    }
    ASSERT_GE(reads.size(), 6u);
    // 3, 6, 12 and so on up to the cap, give or take the wait for a good moment.
    for (std::size_t read = 1; read < reads.size(); ++read) {
        const double expected =
            std::min(ItemRescue::kFirstRetrySeconds * double(1 << std::min<std::size_t>(read - 1, 16)),
                     double(ItemRescue::kLongestRetrySeconds));
        EXPECT_NEAR(reads[read] - reads[read - 1], expected, 1.5) << read;
    }
    EXPECT_LE(reads.size(), 8u);
    const std::vector<std::string> requests = RequestsSince(first);
    EXPECT_EQ(std::ranges::count(requests, Write(SaveFileType::BUILDINGS)), 0);
    m_Objects->Inject({"none", {}});
    EXPECT_EQ(CloudFile(SaveFileType::BUILDINGS, m_UserId), m_Cloud);
    EXPECT_TRUE(LoadingSavingInterface::IsLost(SaveFileType::BUILDINGS));
    // The troops were read whole at their first read.
    EXPECT_FALSE(LoadingSavingInterface::IsLost(SaveFileType::TROOPS));
    EXPECT_EQ(Account().m_UserData.GetDataForServer(SaveFileType::TROOPS), troops);
    EXPECT_EQ(std::ranges::count(requests, Read(SaveFileType::TROOPS)), 1);
}

} // namespace
} // namespace plink
