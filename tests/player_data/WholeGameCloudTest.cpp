/*
 * Plays the whole game against a cloud and checks that progress outlasts restarts, a wiped device,
 * and item files that are damaged, gone or another account's. Scripts given to Play act as the
 * player and also state expectations of their own, while the tests compare the account's local
 * data with what CloudFile returns for a user. Tests that tamper with files synchronise first,
 * because only uploaded items can come back, and quit the game before they touch a file. The last
 * two tests cover an account that moves to another device and a server that stays silent.
 */
#include "app/driver/Shown.h"
#include "engine/scene/Scenes.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "player_data/PlayerDataTest.h"
#include "player_data/saves/LoadingSavingInterface.h"
#include "screens/account/CloudAccountTest.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <regex>

namespace plink {
namespace {

namespace fs = std::filesystem;

class WholeGameCloudTest : public CloudAccountTest {
protected:
    // This is a reference into the live account, so a test that needs the earlier state must copy
    // it before anything changes.
    static UserData& Player() { return Account().m_UserData; }

    // Sets m_UserId, under which the tests later look up cloud files, and ends synchronised, so
    // that the cloud holds one hut and three troops before a test does any damage.
    void StartWithAHutAndTroops() {
        m_UserId = StartDevice("phone");
        Play("give hq 25\n give rudar 900000\n fill-troops 3");
        BuildAHut();
        Synchronise();
    }
    // Gives the path of that item file.
    fs::path QuitAndFind(const char* name) {
        // The quit below comes before the path reaches the caller, so no running game has the file
        // in use when a test cuts or removes it.
        const fs::path file = Platform::Settings().dataFolder / "Data" / name;
        Play("quit");
        return file;
    }

    // Without what grows by the second: the Rudar, the Rudar ever earned and the time played today.
    static PlayerDataTest::Progress SteadyProgress() {
        // Only the first alternative has a group. A text that begins "_ a b 5 6" keeps "_ a b" and
        // loses the two fields after it, while for the other two $1 is empty, so their entries
        // vanish up to the next bar.
        const std::regex growing(R"(^(_ \S+ \S+) \S+ \S+|REACH_KOINAMOUNT[^|]*|DAILYQUEST_005[^|]*)");
        PlayerDataTest::Progress progress = PlayerDataTest::LocalProgress();
        for (auto& [kind, text] : progress)
            text = std::regex_replace(text, growing, "$1");
        return progress;
    }

    std::string m_UserId;
};

TEST_F(WholeGameCloudTest, EveryKindOutlastsARestartAndAWipe) {
    Play("set season SUMMER");
    StartWithAHutAndTroops();
    // The island has no models for the made-up items.
    const UserData real = Player();
    PlayerDataTest::ChangeEverything();
    Player().m_AllBuildingData = real.m_AllBuildingData;
    Player().m_AllTroopData = real.m_AllTroopData;
    // Both kinds are saved at once, so that the restart below finds the real items on disk and not
    // the made-up ones.
    Account().TriggerLocalSaveNow(SaveFileType::BUILDINGS);
    Account().TriggerLocalSaveNow(SaveFileType::TROOPS);
    // The reference is taken after a restart, so it describes what was loaded from disk and not
    // what was still in memory.
    Play("restart\n begin\n wait 200");
    const PlayerDataTest::Progress progress = SteadyProgress();

    Play("restart\n begin\n wait 10");
    EXPECT_EQ(SteadyProgress(), progress);
    // A wiped phone has nothing of its own left, so whatever matches afterwards was fetched
    // through the choice of the cloud account.
    Play(R"(device wiped phone
            begin
            wait-for UI_ChooseAccount
            tap UI_ChooseAccount/Cloud
            tap UI_ChooseAccount/Confirm
            tap UI_ChooseAccountConfirm/Confirm
            begin
            wait 10)");
    EXPECT_EQ(SteadyProgress(), progress);
}

TEST_F(WholeGameCloudTest, TheItemsOfADamagedFileComeBackBesideThoseBoughtSince) {
    StartWithAHutAndTroops();
    BuildAHut();
    Synchronise();
    // The game goes offline before the file is cut, so the next start cannot fetch the lost huts
    // and must show none.
    Play("allow-error building.dat\n online off");
    fs::resize_file(QuitAndFind("building.dat"), 20);
    Play("begin\n wait-for \"DAMAGED SAVE\"\n tap OK\n expect buildings 0");
    BuildAHut();

    // Uploads are under way long before the open panel lets the game reload.
    Play("restart\n begin\n tap Inventory\n online on\n wait 80\n expect buildings 1");
    FailRequest(1);
    // Two huts were uploaded before the damage and one was built after it, which makes three
    // buildings.
    Play("back\n wait 5\n begin\n expect buildings 3\n expect buildings_placed 2");
    Synchronise();
    // The cloud must hold all three as well: the single local hut may not replace the two already
    // stored.
    EXPECT_THAT(CloudFile(SaveFileType::BUILDINGS, m_UserId),
                testing::StartsWith("BUILD_TIKO_BARRACKS_ALL_01_1STAR 3 |"));
    Play("restart\n begin\n wait 10\n expect buildings 3");
}

TEST_F(WholeGameCloudTest, TheItemsOfAVanishedFileComeBackUnlessTheCloudHasNone) {
    StartWithAHutAndTroops();
    fs::remove(QuitAndFind("troop.dat"));
    // The first start finds no file and shows no troops; the second shows the three that were
    // fetched in between.
    Play("begin\n expect troops 0\n wait 5\n begin\n expect troops 3");

    // The tablet's two troops are made offline, so the cloud has no copy of them. They are lost
    // with the file, and only the one added later remains.
    Play("device tablet\n online off\n skip-tutorial\n fill-troops 2");
    fs::remove(QuitAndFind("troop.dat"));
    Play("online on\n fill-troops 1");
    Synchronise();
    EXPECT_EQ(CloudFile(SaveFileType::TROOPS, Account().GetUID()), Player().GetTroopDataForServer());
    Play("expect troops 1");
}

// The preferences are lost, and the item files stay behind.
TEST_F(WholeGameCloudTest, ThePlayerWhoKeepsTheLocalAccountAfterALostStoreStartsWithoutTheOtherAccountsItems) {
    StartWithAHutAndTroops();
    std::map<SaveFileType, std::string> cloud;
    // This snapshot lets the end of the test show that the first account's files were left
    // untouched.
    for (const SaveFileType kind : {SaveFileType::BUILDINGS, SaveFileType::TROOPS, SaveFileType::USER})
        cloud[kind] = CloudFile(kind, m_UserId);
    // The item file lies in the Data folder, so two steps up from it lead to the data folder
    // itself, where the preferences are.
    const fs::path store = QuitAndFind("building.dat").parent_path().parent_path() / "preferences.db";
    ASSERT_TRUE(fs::remove(store));
    Play(R"(begin
            expect troops 0
            expect buildings 0
            wait-for UI_ChooseAccount
            tap UI_ChooseAccount/Local
            tap UI_ChooseAccount/Confirm
            tap UI_ChooseAccountConfirm/Confirm
            wait 10
            expect troops 0
            expect buildings 0)");
    Synchronise();
    EXPECT_NE(Account().GetUID(), m_UserId);
    EXPECT_EQ(CloudFile(SaveFileType::TROOPS, Account().GetUID()), Player().GetTroopDataForServer());
    for (const auto& [kind, text] : cloud)
        EXPECT_EQ(CloudFile(kind, m_UserId), text) << NameOf(kind);
    Play("restart\n begin\n expect troops 0\n expect buildings 0");
}

// As a copy of another device's file, which the game itself would write that way.
TEST_F(WholeGameCloudTest, TheItemsOfAFileOfAnotherAccountAreNotLoadedAndComeBackFromTheCloud) {
    StartWithAHutAndTroops();
    UserTroopsData others;
    others.m_AllOwnedTroops.emplace_back().m_TechName = "TROOP_TIKO_01_1STAR";
    LoadingSavingInterface::SaveTroopData(others, "AB1");
    // The foreign troop is never counted: none are loaded at first, one is added offline, and the
    // three from the cloud make four.
    Play("online off\n restart\n begin\n expect troops 0\n fill-troops 1\n online on\n wait 5\n begin\n"
         " expect troops 4");
    Synchronise();
    EXPECT_EQ(CloudFile(SaveFileType::TROOPS, m_UserId), Player().GetTroopDataForServer());
    Play("restart\n begin\n expect troops 4");
}

TEST_F(WholeGameCloudTest, AGameLeftRunningNoticesThatItsAccountHasMovedBeforeItUploads) {
    const std::string userId = StartDevice("phone");
    Play("wait 10");
    // The user's cloud file names the device that holds the account, so putting another name there
    // makes the account look moved.
    const std::string moved =
        Strings::ReplaceAll(CloudFile(SaveFileType::USER, userId), Account().GetCurrentUdid(), "tablet");
    Connection::Instance()->UploadObject(Connection::GetServerFilename(SaveFileType::USER, userId), moved);
    // The Rudar changes local progress, so an upload that skipped the check would overwrite the
    // moved file.
    Play("give rudar 5\n wait 310\n see \"Permanently Offline\"");
    EXPECT_EQ(CloudFile(SaveFileType::USER, userId), moved);
}

TEST_F(WholeGameCloudTest, ACloudThatNeverAnswersStallsNoFrame) {
    Play("online off\n skip-tutorial\n quit");
    const LoopbackServer silence([](const LoopbackServer::Request&) {
        return LoopbackServer::Response{.delivery = LoopbackServer::Delivery::Never};
    });
    Deployment& settings = m_Driver.Settings();
    settings.objectStoreUrl = settings.databaseUrl = settings.signInUrl = silence.Url();
    // A frame that waited for a single request would take this long.
    constexpr std::chrono::seconds kTimeout{120};
    settings.requestTimeoutSeconds = kTimeout.count();
    const auto begin = std::chrono::steady_clock::now();

    // The driver's own frames wait for every request, and these do not.
    Play("online on\n restart");
    // Far below the time-out, and far above what a frame of the island takes, even with the sanitizers.
    constexpr std::chrono::seconds kLongestFrame{2};
    std::chrono::steady_clock::duration longest{};
    for (int frame = 0; frame < RoundToInt(20.0 / kFrameSeconds); ++frame) {
        const auto frameBegin = std::chrono::steady_clock::now();
        RunFrames();
        longest = std::max(longest, std::chrono::steady_clock::now() - frameBegin);
    }
    EXPECT_LT(longest, kLongestFrame);
    // Requests must still be open here, or the short frames would prove nothing about waiting.
    EXPECT_FALSE(m_Driver.World().cloudRequests.empty());
    EXPECT_FALSE(Scenes::IsLoaded("LoadingScreen"));
    TapAt(Shown::TouchPoint({"Settings"}));
    EXPECT_EQ(m_Driver.StateOf("panels"), "UI_Settings");
    Play("quit");
    // Quitting may not wait for the open requests either: the whole run must stay under 60
    // seconds, half of one time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, kTimeout / 2);
}

} // namespace
} // namespace plink
