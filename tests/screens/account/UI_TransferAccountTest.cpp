#include "app/driver/Shown.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/panels/UI_Panel.h"
#include "platform/Platform.h"
#include "platform/services/SocialLogin.h"
#include "platform/storage/Files.h"
#include "screens/account/CloudAccountTest.h"
#include "support/DatabasePeer.h"
#include "support/FileSizeLimit.h"
#include "support/Fork.h"
#include "support/S3rver.h"
#include "support/SourceFolder.h"

namespace plink {
namespace {

using Kind = CloudFault::Kind;

TEST_F(CloudAccountTest, TwoDevicesShareAnAccountThroughServers) {
    const S3rver objectStore(Folder() / "objects");
    const DatabasePeer database;
    objectStore.Configure(m_Driver.Settings());
    database.Configure(m_Driver.Settings());
    Play(ReadWholeFile(SourceFolder().parent_path() / "tests/play/two-devices.play").value());
    Play("quit");
    EXPECT_FALSE(std::filesystem::exists(m_Driver.Settings().cloudFolder));
}

// Every line that the game writes, the development log's included, while two devices share an account through servers
// that hold keys, tokens and access codes, and while the social network's answers quote the token.
TEST_F(CloudAccountTest, NoKeyTokenOrAccessCodeReachesTheLog) {
    const S3rver objectStore(Folder() / "objects");
    const DatabasePeer database;
    objectStore.Configure(m_Driver.Settings());
    database.Configure(m_Driver.Settings());
    m_Driver.Settings().development.accessCode = "devCode123";
    m_Driver.Settings().production.accessCode = "livCode456";
    std::set<std::string> secrets{"devCode123", "livCode456", m_Driver.Settings().signInKey,
                                  m_Driver.Settings().production.player.secretKey, "token+/="};

    const auto lines = std::make_shared<std::vector<std::string>>();
    const auto keep = [lines](LogLevel, std::string_view line) { lines->emplace_back(line); };
    const auto previous = std::make_shared<Log::Sink>();
    *previous = Log::SetSink([keep, previous](LogLevel level, std::string_view line) {
        keep(level, line);
        (*previous)(level, line);
    });
    const auto play = [&](std::string_view script) {
        for (const std::string& line : Strings::Split(script, "\n")) {
            if (Engine::Exists())
                Logging::WriteEverything(keep);
            Play(line);
            if (Platform::IsStarted() && Platform::Social().CurrentToken())
                secrets.insert(Platform::Social().CurrentToken()->text);
        }
    };
    play(ReadWholeFile(SourceFolder().parent_path() / "tests/play/two-devices.play").value());
    // The tablet's profile is asked for with a token that has expired, and then the session has ended.
    play("device tablet\n begin\n tap-while OK");
    for (const int error : {SocialLogin::kTokenExpired, SocialLogin::kNotLoggedIn}) {
        Platform::Social().ScriptNextGraphError(error);
        play("wait 400\n tap Settings\n wait 2\n back");
    }
    Play("quit");
    Log::SetSink(*previous);

    ASSERT_GT(lines->size(), 100u);
    ASSERT_GT(secrets.size(), 5u) << "a social token";
    for (const std::string& secret : secrets) {
        ASSERT_FALSE(secret.empty());
        EXPECT_THAT(*lines, testing::Each(testing::Not(testing::HasSubstr(secret))));
    }
}

// The phone's account is linked to a login, and the tablet is running with one of its own.
class TransferTest : public CloudAccountTest {
protected:
    void SetUp() override {
        m_UserId = StartDevice("phone");
        m_Phone = Account().GetCurrentUdid();
        Play("give hq 30\n give gems 77\n fill-troops 3");
        Synchronise();
        LinkTo("Mina");
        m_Troops = Account().m_UserData.GetTroopDataForServer();
        m_TabletUserId = StartDevice("tablet");
        m_Tablet = Account().GetCurrentUdid();
    }

    void OpenTransfer() {
        Play("tap Settings");
        LogInAs("Mina");
        Play("wait-for UI_TransferAccount");
    }
    // Until the transfer has either failed or reloaded the game.
    void PressYes() {
        Play("tap Yes");
        m_Driver.RunUntil([] { return !UI_Panel::HasInstance() || !UI_Panel::Instance()->IsLoadingScreenShowing(); },
                          "the transfer");
        Play("begin");
    }
    void ChooseCloudAccount() {
        Play(R"(wait-for UI_ChooseAccount
                tap UI_ChooseAccount/Cloud
                tap UI_ChooseAccount/Confirm
                tap UI_ChooseAccountConfirm/Confirm
                begin)");
    }
    void CloseAllPanels() {
        for (int presses = 0; presses < 5 && UI_Panel::Instance()->IsPopUpShowing(); ++presses)
            Play("back");
    }

    void ExpectTheAccountIsHere() {
        CloseAllPanels();
        Synchronise();
        Play("expect hq_level 30\n expect gems 77\n expect troops 3\n expect user_id " + m_UserId);
        const std::string udid = Account().GetCurrentUdid();
        EXPECT_FALSE(Account().m_IsPermanentlyOffline);
        EXPECT_EQ(Account().m_UserData.GetTroopDataForServer(), m_Troops);
        EXPECT_EQ(CloudFile(SaveFileType::TROOPS, m_UserId), m_Troops);
        UserData stored;
        EXPECT_TRUE(stored.LoadUserDataFromServer(CloudFile(SaveFileType::USER, m_UserId), true));
        EXPECT_THAT(std::tie(stored.m_Level, stored.m_Gems, stored.m_Udid, stored.m_SocialId),
                    testing::FieldsAre(30, 77, udid, SocialLogin::SocialIdOf("Mina")));
        EXPECT_EQ(DeviceLink(udid), m_UserId);
        EXPECT_EQ(SocialRecord("Mina").udid, udid);
        EXPECT_EQ(SocialRecord("Mina").uid, m_UserId);
    }

    std::string m_UserId, m_TabletUserId, m_Phone, m_Tablet, m_Troops;
};

TEST_F(TransferTest, MovesTheAccountThereAndBack) {
    OpenTransfer();
    PressYes();
    ExpectTheAccountIsHere();
    EXPECT_EQ(DeviceLink(m_Phone), "-1");

    // The phone shows the connect button again once it has lost its session.
    Play("device phone");
    m_Driver.World().keyring.clear();
    Play("begin\n wait-for \"Permanently Offline\"\n tap OK");
    OpenTransfer();
    Play("see \"Different device detected\"");
    // The user file's upload fails, so the social record alone names the phone; that must not pass for a transfer.
    FailRequest(4);
    PressYes();
    EXPECT_THAT(m_Driver.World().cloudRequests.back(), testing::EndsWith("uad.txt"));
    Play("see \"Something went wrong\"");
    CloseAllPanels();
    OpenTransfer();
    PressYes();
    ExpectTheAccountIsHere();
}

// Until the device has stored that a transfer begins, a game that ends in it would start again linked to an account
// that it has not got: while the disk refuses, the transfer fails before it has written anything to the cloud.
TEST_F(TransferTest, WritesNothingToTheCloudWhileTheDeviceCannotSave) {
    OpenTransfer();
    const std::vector<std::string>& requests = m_Driver.World().cloudRequests;
    const std::size_t before = requests.size();
    {
        const FileSizeLimit fullDisk(0);
        PressYes();
        Play("see \"Something went wrong\"\n check-texts\n expect user_id " + m_TabletUserId);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("cannot be written")));
    }
    const std::vector<std::string> sent(requests.begin() + std::ptrdiff_t(before), requests.end());
    EXPECT_THAT(sent, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(sent,
                testing::Each(testing::Not(testing::AnyOf(testing::StartsWith("put "), testing::StartsWith("db-set "),
                                                          testing::StartsWith("db-update ")))));
    EXPECT_EQ(DeviceLink(m_Tablet), m_TabletUserId);
    EXPECT_EQ(SocialRecord("Mina").udid, m_Phone);

    // With room again, the same offer goes through.
    CloseAllPanels();
    OpenTransfer();
    PressYes();
    ExpectTheAccountIsHere();
}

TEST_F(TransferTest, LeavesTheOldDeviceItsLinkToAnotherAccount) {
    EXPECT_TRUE(Await<bool>([&](auto& answer) { Connection::Instance()->UpdateUdidData(m_Phone, "AB7", answer); }));
    OpenTransfer();
    PressYes();
    ExpectTheAccountIsHere();
    EXPECT_EQ(DeviceLink(m_Phone), "AB7");
}

TEST_F(TransferTest, GivesUpWhenTheConnectionIsLost) {
    OpenTransfer();
    Play(R"(online off
            wait-for "No Internet connection found" 7
            expect panels UI_Settings,UI_Popup
            online on
            back
            back
            wait 4)");

    // In the middle of a transfer, whose request then answers late.
    OpenTransfer();
    FailRequest(2, Kind::LoseAnswer);
    Play(R"(tap Yes
            online off
            wait-for "Something went wrong" 7
            see-no UI_Loading
            online on
            wait 20
            expect panels UI_Settings,UI_Popup
            expect hq_level 1)");
    EXPECT_EQ(SocialRecord("Mina").udid, m_Phone);
}

TEST_F(TransferTest, AnOfferThatTheGameEndsOnCanBeAskedForAgain) {
    OpenTransfer();
    Play("restart\n begin");
    EXPECT_FALSE(Platform::Social().IsLoggedIn());
    Synchronise();
    OpenTransfer();
}

TEST_F(TransferTest, AGameThatEndsBeforeTheRecoveryBeginsIsOfferedTheAccount) {
    OpenTransfer();
    m_Driver.Touch(Shown::TouchPoint({"Yes"}));
    m_Driver.RunUntil([] { return !UserAccountManager::HasInstance(); }, "the reload");
    Play("restart\n begin");
    ChooseCloudAccount();
    ExpectTheAccountIsHere();
}

// Each request from the login to the reload in turn goes wrong. The tablet then either has the account, or has its own
// one whole and gets the other at a second try.
class TransferSweepTest : public TransferTest, public testing::WithParamInterface<Kind> {
protected:
    // The login's two reads and the transfer's six requests, and the first three of the reloaded game.
    static constexpr int kRequests = 11;

    void TransferWithFault(int request) {
        Play("begin");
        Synchronise();
        Play("tap Settings");
        FailRequest(kRequestsOnResume + request, GetParam());
        LogInAs("Mina");
        m_Driver.RunUntil([] { return !UI_Panel::Instance()->IsLoadingScreenShowing(); }, "the login");
        Play("wait 0.3");
        if (m_Driver.StateOf("panels").ends_with("UI_TransferAccount"))
            PressYes();
        EXPECT_GE(std::ssize(m_Driver.World().cloudRequests), m_Driver.World().fault->request);
    }

    void CarryOn() {
        if (m_Driver.StateOf("user_id") == m_TabletUserId) {
            CloseAllPanels();
            Play("wait 5");
            EXPECT_EQ(DeviceLink(m_Tablet), m_TabletUserId);
            EXPECT_FALSE(IsRealId(Account().m_UserData.m_SocialId));
            OpenTransfer();
            PressYes();
        } else if (m_Driver.StateOf("user_id") != m_UserId) {
            ChooseCloudAccount();
        }
    }
};

TEST_P(TransferSweepTest, TheAccountArrivesWhole) {
    namespace fs = std::filesystem;
    const bool kills = GetParam() == Kind::KillBefore || GetParam() == Kind::KillAfter;
    const std::array folders{m_Driver.Settings().dataFolder, m_Driver.Settings().cloudFolder};
    Play("allow-error \"Anonymous Async is Faulted!\"\n allow-error \"DB faulted!\"\n quit");
    for (const fs::path& folder : folders)
        fs::copy(folder, folder.string() + ".kept", fs::copy_options::recursive);

    for (int request = 1; request <= kRequests && !HasFailure(); ++request) {
        SCOPED_TRACE(request);
        Play("quit");
        m_Driver.World().keyring.clear();
        for (const fs::path& folder : folders) {
            fs::remove_all(folder);
            fs::copy(folder.string() + ".kept", folder, fs::copy_options::recursive);
        }
        if (kills) {
            EXPECT_TRUE(WasKilled(Fork([&] { TransferWithFault(request); })));
            Play("begin");
        } else {
            TransferWithFault(request);
            // Only the unlinking of the old device, and what follows the reload, may fail unnoticed.
            EXPECT_EQ(m_Driver.StateOf("user_id"), request <= 7 ? m_TabletUserId : m_UserId);
        }
        CarryOn();
        ExpectTheAccountIsHere();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFault, TransferSweepTest,
                         testing::Values(Kind::Fail, Kind::TimeOut, Kind::LoseAnswer, Kind::KillBefore,
                                         Kind::KillAfter),
                         [](const auto& test) { return NameOf(test.param); });

} // namespace
} // namespace plink
