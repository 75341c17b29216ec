#include "foundation/utilities/EnumNames.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/PlayerDataTest.h"
#include "screens/account/CloudAccountTest.h"
#include "support/DatabasePeer.h"
#include "support/FaultyProxy.h"
#include "support/S3rver.h"

#include <ranges>
#include <regex>

namespace plink {
namespace {

// Answers that a faulty cloud gives with a status of 200: a proxy's error page, and JSON cut short.
struct Unreadable {
    const char* name;
    std::string body;
};
const Unreadable kUnreadable[] = {
    {"garbage", "<html><body>502 Bad Gateway</body></html>"},
    {"bad JSON", R"({"error": {"code": 50)"},
};

// The whole game on servers behind faulty proxies, which answer one read of a save with something that cannot be read.
class UnreadableAnswerTest : public CloudAccountTest {
protected:
    void SetUp() override {
        CloudAccountTest::SetUp();
        Deployment& settings = m_Driver.Settings();
        m_ObjectStore.emplace(Folder() / "objects");
        m_ObjectStore->Configure(settings);
        m_Database.Configure(settings);
        m_Objects.emplace(settings.objectStoreUrl);
        settings.objectStoreUrl = m_Objects->Url();
        // Each read of a save goes through the object store.
        Play("set season SUMMER");
    }

    // Without what grows by the second: the Rudar, the Rudar ever earned and the time played today.
    static std::string Steady(const std::string& text) {
        const std::regex growing(R"(^(_ \S+ \S+) \S+ \S+|REACH_KOINAMOUNT[^|]*|DAILYQUEST_005[^|]*)");
        return std::regex_replace(text, growing, "$1");
    }
    static PlayerDataTest::Progress SteadyProgress() {
        PlayerDataTest::Progress progress = PlayerDataTest::LocalProgress();
        for (auto& [kind, text] : progress)
            text = Steady(text);
        return progress;
    }
    static std::string CalendarState() {
        const PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
        return std::to_string(preferences.GetCalendarId()) + ";" + std::to_string(preferences.GetLastCalendarDay()) +
               ";" + preferences.GetLastCollectedCalendarDate();
    }

    // A player with items, who has had today's calendar reward and whose every kind is in the cloud.
    void StartPlayer(const std::string& device) {
        m_UserId = StartDevice(device);
        Play(R"(give hq 25
                give gems 40
                fill-troops 3
                restart 86400
                begin
                expect panels UI_SeasonalCalendarRewards
                back
                wait 2
                expect panels UI_CalendarRewards
                back)");
        Synchronise();
        m_Calendar = CalendarState();
        ASSERT_THAT(m_Calendar,
                    testing::EndsWith(PlayerPreferenceInterface::Instance()->GetLastCollectedCalendarDate()));
        ASSERT_FALSE(PlayerPreferenceInterface::Instance()->GetLastCollectedCalendarDate().empty());
        Play("wait 400");
        m_Progress = SteadyProgress();
    }

    // Every kind is back whole, the day's reward was not paid again, and nothing went up before the last read.
    void ExpectTheAccountIsBack(std::size_t firstRequest) {
        Play("wait 5");
        EXPECT_TRUE(Account().IsUserDataReady());
        EXPECT_EQ(Account().GetUID(), m_UserId);
        const PlayerDataTest::Progress progress = SteadyProgress();
        for (const auto& [kind, text] : m_Progress)
            EXPECT_EQ(progress.at(kind), text) << kind;
        EXPECT_EQ(CalendarState(), m_Calendar);
        EXPECT_THAT(m_Driver.StateOf("panels"), testing::Not(testing::HasSubstr("UI_CalendarRewards")));

        const std::vector<std::string> requests = m_Objects->Requests();
        const std::string lastKind = Connection::GetFilename(SaveFileType::PRESTIGE_FAC_LEVEL);
        std::size_t lastRead = 0;
        for (std::size_t request = firstRequest; request < requests.size(); ++request) {
            if (requests[request].starts_with("GET") && requests[request].ends_with(lastKind))
                lastRead = request;
        }
        ASSERT_GT(lastRead, firstRequest);
        for (std::size_t request = firstRequest; request < lastRead; ++request)
            EXPECT_THAT(requests[request], testing::Not(testing::StartsWith("PUT")));
        Synchronise();
        // The user file tells when it was written.
        for (const SaveFileType kind : kSaveFileTypes | std::views::drop(1))
            EXPECT_EQ(Steady(CloudFile(kind, m_UserId)), Steady(Account().m_UserData.GetDataForServer(kind)))
                << NameOf(kind);
    }

    template <class Each>
    void ForEachFault(Each each) {
        for (const SaveFileType kind : kSaveFileTypes) {
            for (const Unreadable& answer : kUnreadable) {
                SCOPED_TRACE(NameOf(kind) + ", " + answer.name);
                const std::size_t first = m_Objects->Requests().size();
                m_Objects->Inject(
                    {"GET /production/users/" + m_UserId + "/" + Connection::GetFilename(kind), {200, answer.body}});
                try {
                    each(kind);
                } catch (...) {
                    const std::vector<std::string> requests = m_Objects->Requests();
                    ADD_FAILURE() << testing::PrintToString(
                        std::vector(requests.begin() + std::ptrdiff_t(first), requests.end()));
                    throw;
                }
                EXPECT_TRUE(m_Objects->HasInjected()) << testing::PrintToString(m_Objects->Requests());
                ExpectTheAccountIsBack(first);
                if (HasFailure())
                    return;
            }
        }
    }

    std::optional<S3rver> m_ObjectStore;
    DatabasePeer m_Database;
    std::optional<FaultyProxy> m_Objects;
    std::string m_UserId, m_Calendar;
    PlayerDataTest::Progress m_Progress;
};

TEST_F(UnreadableAnswerTest, ARestoreSweepAsksAgainForAnUnreadableSave) {
    StartPlayer("phone");
    int wipes = 0;
    ForEachFault([&](SaveFileType) {
        // A data folder of its own each time, on the one device.
        Play("device wiped" + std::to_string(++wipes) + " phone");
        Play(R"(begin
                wait-for UI_ChooseAccount
                tap-while DarkBackground
                tap UI_ChooseAccount/Cloud
                tap UI_ChooseAccount/Confirm
                tap UI_ChooseAccountConfirm/Confirm
                begin)");
    });
}

} // namespace
} // namespace plink
