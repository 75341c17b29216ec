#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/panels/PopupQueue.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/PlayerDataTest.h"
#include "screens/account/OutsideCloudTest.h"

#include <ranges>
#include <regex>

namespace plink {
namespace {

// Answers that a faulty cloud gives with a status of 200: a proxy's error page, JSON cut short, and a body cut to
// nothing.
struct Unreadable {
    const char* name;
    std::string body;
};
const Unreadable kUnreadable[] = {
    {"garbage", "<html><body>502 Bad Gateway</body></html>"},
    {"bad JSON", R"({"error": {"code": 50)"},
    {"empty", ""},
};

// The kinds whose writer never writes an empty text, for which an empty body is one cut short.
bool IsNeverEmpty(SaveFileType kind) {
    using enum SaveFileType;
    return kind != FACILITIES && kind != BOOST && kind != ACHIEVEMENTS && kind != DAILYACHIEVEMENTS;
}

// The whole game on servers behind faulty proxies, which answer one read of a save with something that cannot be read.
class UnreadableAnswerTest : public OutsideCloudTest {
protected:
    void SetUp() override {
        OutsideCloudTest::SetUp();
        UseOutsideCloud(DatabaseRoute::ThroughProxy);
        // Each read of a save goes through the object store.
        Play("set season SUMMER");
    }

    static std::string CalendarState() {
        const PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
        return std::to_string(preferences.GetCalendarId()) + ";" + std::to_string(preferences.GetLastCalendarDay()) +
               ";" + preferences.GetLastCollectedCalendarDate();
    }

    // A player with items, who has had today's calendar reward and whose every kind is in the cloud; with a login
    // when given a profile.
    void StartPlayer(const std::string& device, const std::string& profile = {}) {
        m_UserId = StartDevice(device);
        GiveItems();
        // Every other kind too; the island has no models for made-up items.
        const UserData real = Account().m_UserData;
        PlayerDataTest::ChangeEverything();
        Account().m_UserData.m_AllBuildingData = real.m_AllBuildingData;
        Account().m_UserData.m_AllTroopData = real.m_AllTroopData;
        Account().TriggerLocalSaveNow(SaveFileType::BUILDINGS);
        Account().TriggerLocalSaveNow(SaveFileType::TROOPS);
        // The next day: the calendar pays, among the popups of a return. Those wait while the camera shows a troop
        // that one of them gave, until the back key leaves it.
        Play("restart 86400\n begin");
        const auto isPopupAhead = [this] {
            return !m_Driver.StateOf("panels").empty() || !PopupQueue::Instance()->IsEmpty();
        };
        bool isPaid = false;
        for (int popup = 0; popup < 6 && isPopupAhead(); ++popup) {
            isPaid |= m_Driver.StateOf("panels").find("UI_CalendarRewards") != std::string::npos;
            Play("back\n wait 2");
        }
        ASSERT_TRUE(isPaid);
        Synchronise();
        if (!profile.empty()) {
            for (int popup = 0; popup < 5 && !m_Driver.StateOf("panels").empty(); ++popup)
                Play("back\n wait 1");
            Play("tap-while Back");
            LinkTo(profile);
        }
        m_Calendar = CalendarState();
        ASSERT_THAT(m_Calendar,
                    testing::EndsWith(PlayerPreferenceInterface::Instance()->GetLastCollectedCalendarDate()));
        ASSERT_FALSE(PlayerPreferenceInterface::Instance()->GetLastCollectedCalendarDate().empty());
        Play("wait 400");
        m_Progress = PlayerDataTest::SteadyLocalProgress();
    }

    // Every kind is back whole, the day's reward was not paid again, and nothing went up before the last read.
    void ExpectTheAccountIsBack(std::size_t firstRequest, int userFileUploads) {
        Play("wait 5");
        EXPECT_TRUE(Account().IsUserDataReady());
        EXPECT_EQ(Account().GetUID(), m_UserId);
        const PlayerDataTest::Progress progress = PlayerDataTest::SteadyLocalProgress();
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
        const std::span early(requests.begin() + std::ptrdiff_t(firstRequest),
                              requests.begin() + std::ptrdiff_t(lastRead));
        const std::string userFile = Connection::GetFilename(SaveFileType::USER);
        EXPECT_EQ(std::ranges::count_if(early, [&](const std::string& request) { return request.starts_with("PUT"); }),
                  std::ranges::count(early, "PUT /production/users/" + m_UserId + "/" + userFile));
        EXPECT_LE(std::ranges::count(early, "PUT /production/users/" + m_UserId + "/" + userFile), userFileUploads);
        Synchronise();
        // The user file tells when it was written.
        for (const SaveFileType kind : kSaveFileTypes | std::views::drop(1))
            EXPECT_EQ(PlayerDataTest::Steady(CloudFile(kind, m_UserId)),
                      PlayerDataTest::Steady(Account().m_UserData.GetDataForServer(kind)))
                << NameOf(kind);
    }

    // One answer of one proxy that cannot be read.
    struct Fault {
        std::string name;
        FaultyProxy* proxy;
        std::string request;
        std::string body;
    };
    // Needs the game running, which knows the season.
    std::vector<Fault> KindFaults(std::span<const SaveFileType> kinds) {
        std::vector<Fault> faults;
        for (const SaveFileType kind : kinds) {
            const std::string read = "GET /production/users/" + m_UserId + "/" + Connection::GetFilename(kind);
            for (const Unreadable& answer : kUnreadable) {
                if (!answer.body.empty() || IsNeverEmpty(kind))
                    faults.push_back({NameOf(kind) + ", " + answer.name, &*m_Objects, read, answer.body});
            }
            // The items' own text, cut inside the last record.
            if (kind == SaveFileType::BUILDINGS || kind == SaveFileType::TROOPS) {
                const std::string whole(Strings::Trim(CloudFile(kind, m_UserId)));
                faults.push_back({NameOf(kind) + ", cut inside the last record", &*m_Objects, read,
                                  whole.substr(0, whole.rfind(' '))});
            }
        }
        return faults;
    }

    // For each fault: prepares, has the next request that it names answered so, and acts.
    void ForEachFault(const std::vector<Fault>& faults, const std::function<void()>& prepare,
                      const std::function<void()>& act, int userFileUploads) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(fault.name);
            prepare();
            const std::size_t first = m_Objects->Requests().size();
            fault.proxy->Inject({fault.request, {200, fault.body}});
            try {
                act();
            } catch (...) {
                const std::vector<std::string> requests = m_Objects->Requests();
                ADD_FAILURE() << testing::PrintToString(
                    std::vector(requests.begin() + std::ptrdiff_t(first), requests.end()));
                throw;
            }
            ExpectTheAccountIsBack(first, userFileUploads);
            EXPECT_TRUE(fault.proxy->HasInjected());
            if (HasFailure())
                return;
        }
    }

    std::string m_UserId, m_Calendar;
    PlayerDataTest::Progress m_Progress;
};

TEST_F(UnreadableAnswerTest, ARestoreSweepAsksAgainForAnUnreadableSave) {
    StartPlayer("phone");
    int wipes = 0;
    // A data folder of its own each time, on the one device.
    const auto wipe = [&] { Play("device wiped" + std::to_string(++wipes) + " phone"); };
    // The device's link to the account, in the database, is asked for first.
    std::vector<Fault> faults{
        {"link, wrong-shaped", &*m_DatabaseProxy, "GET /tree/LIV/UDID/", R"({"uid": "AB1"})"},
        {"link, bad JSON", &*m_DatabaseProxy, "GET /tree/LIV/UDID/", kUnreadable[1].body},
        {"link, garbage", &*m_DatabaseProxy, "GET /tree/LIV/UDID/", kUnreadable[0].body},
        {"link, one word", &*m_DatabaseProxy, "GET /tree/LIV/UDID/", R"("Forbidden")"},
    };
    std::ranges::copy(KindFaults(kSaveFileTypes), std::back_inserter(faults));
    ForEachFault(
        faults, wipe,
        [&] {
            Play(R"(begin
                wait-for UI_ChooseAccount
                tap-while DarkBackground
                tap UI_ChooseAccount/Cloud
                tap UI_ChooseAccount/Confirm
                tap UI_ChooseAccountConfirm/Confirm
                begin)");
        },
        0);
}

// The account moves to a device that has one of its own. Each time it is another, so that the account comes from the
// cloud alone.
TEST_F(UnreadableAnswerTest, ATransferSweepAsksAgainForAnUnreadableSave) {
    StartPlayer("phone", "Mina");
    int devices = 0;
    const auto openTransfer = [&] {
        m_Driver.World().keyring.clear();
        StartDevice("tablet" + std::to_string(++devices));
        Play("tap Settings");
        LogInAs("Mina");
        Play("wait-for UI_TransferAccount");
    };
    // Only the transfer's own user file, which names the new device, goes up before the account is whole.
    // The user file is read at the login, before the transfer, and is not read again until it has been written.
    ForEachFault(
        KindFaults(std::span(kSaveFileTypes).subspan(1)), openTransfer, [&] { Play("tap Yes\n begin"); }, 1);
}

// A kind that cannot be read however often it is asked for ends the restore as a failed one: the game goes on with a
// new player, uploads nothing, and offers the account again.
TEST_F(UnreadableAnswerTest, ARestoreThatCannotReadAKindStopsAndIsOfferedAgain) {
    StartPlayer("phone");
    const std::string buildings =
        "GET /production/users/" + m_UserId + "/" + Connection::GetFilename(SaveFileType::BUILDINGS);
    Play("device wiped phone");
    const std::size_t first = m_Objects->Requests().size();
    m_Objects->Inject({buildings, {200, kUnreadable[0].body}, 100});
    const std::string chooseCloud = R"(wait-for UI_ChooseAccount
                                       tap-while DarkBackground
                                       tap UI_ChooseAccount/Cloud
                                       tap UI_ChooseAccount/Confirm
                                       tap UI_ChooseAccountConfirm/Confirm
                                       begin)";
    Play("allow-error \"BUILDINGS cannot be read\"\n begin\n" + chooseCloud);
    Play("expect user_id -1");
    const std::vector<std::string> requests = m_Objects->Requests();
    EXPECT_EQ(std::ranges::count(std::span(requests).subspan(first), buildings), 6);
    EXPECT_THAT(std::span(requests).subspan(first), testing::Each(testing::Not(testing::StartsWith("PUT"))));

    m_Objects->Inject({"none", {}});
    const std::size_t again = m_Objects->Requests().size();
    Play(chooseCloud);
    ExpectTheAccountIsBack(again, 0);
}

// The login reads the account's user file, which the transfer then writes back as its own.
TEST_F(UnreadableAnswerTest, ALoginThatFindsAnUnreadableUserFileOffersNoTransfer) {
    StartPlayer("phone", "Mina");
    int devices = 0;
    for (const Unreadable& answer : kUnreadable) {
        SCOPED_TRACE(answer.name);
        m_Driver.World().keyring.clear();
        StartDevice("tablet" + std::to_string(++devices));
        const std::string userFile = CloudFile(SaveFileType::USER, m_UserId);
        Play("tap Settings");
        m_Objects->Inject({"GET /production/users/" + m_UserId + "/uad.txt", {200, answer.body}});
        LogInAs("Mina");
        Play("wait-for \"Failed to link to this Facebook account.\"");
        EXPECT_TRUE(m_Objects->HasInjected());
        EXPECT_EQ(CloudFile(SaveFileType::USER, m_UserId), userFile);

        // A second try finds the file whole.
        Play("back\n wait 1");
        const std::size_t first = m_Objects->Requests().size();
        LogInAs("Mina");
        Play("wait-for UI_TransferAccount\n tap Yes\n begin");
        ExpectTheAccountIsBack(first, 1);
    }
}

} // namespace
} // namespace plink
