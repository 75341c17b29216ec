/*
 * Follows an account as it is created, recovered, moved between devices and cut off from the
 * network. Each test starts from an account that is whole in the cloud, changes the device, the
 * stored files or the connection, lets time pass and compares local with cloud progress. Two cloud
 * records steer the outcome: the database link from a device to its account, and the user file
 * uad.txt, which names the device that holds the account. Restarts within a test show that a
 * result was stored and not merely held in memory.
 */
#include "engine/core/Random.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Strings.h"
#include "platform/storage/Files.h"
#include "player_data/PlayerDataTest.h"
#include "player_data/account/RecoverUserData.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Begins with one account, whole in the cloud, on the device "phone".
class AccountTest : public PlayerDataTest {
protected:
    // The id and the progress are noted while the account is still loaded, because most tests then
    // change the device or wipe it.
    AccountTest() {
        StartWithCloudAccount();
        m_UserId = Account().GetUID();
        m_Progress = LocalProgress();
    }

    // Built from the current device on each call, so after UseDevice it names the link of the new
    // one.
    static DatabasePath DeviceLink() { return {"LIV", "UDID", Account().GetCurrentUdid()}; }
    // Database nodes hold JSON, where text stands in double quotes.
    static std::string Quoted(const std::string& text) { return '"' + text + '"'; }

    // While the choice is open, no account is in use and the id reads "-1". The offer itself is
    // recorded among the errors, so it has to be taken from there.
    void StartAndExpectChoice() {
        Start();
        Pass(10);
        EXPECT_THAT(TakeErrors(), ElementsAre(kChoiceOffered));
        EXPECT_EQ(Account().GetUID(), "-1");
    }

    void MoveAccountToTablet() {
        UseDevice("tablet");
        Start();
        // The switch starts on a running tablet. On return the account is recovered there, and the
        // phone no longer holds it.
        SwitchToCloudAccount(m_UserId);
        ASSERT_TRUE(PassUntil(IsSynchronised));
    }

    std::string m_UserId;
    Progress m_Progress;
};

TEST_F(AccountTest, ANewPlayerGetsAnIdALinkAndEveryKindInTheCloud) {
    UseDevice("tablet");
    Start();
    EXPECT_EQ(Account().GetUID(), "-1");
    ASSERT_TRUE(PassUntil(IsSynchronised));

    EXPECT_THAT(Account().GetUID(), MatchesRegex("AB[0-9]+"));
    EXPECT_NE(Account().GetUID(), m_UserId);
    EXPECT_EQ(ReadNode(DeviceLink()).text, Quoted(Account().GetUID()));
    EXPECT_EQ(ReadNode({"LIV", "USR", Account().GetUID(), "sId"}).text, Quoted("-1"));
    EXPECT_EQ(CloudProgress(Account().GetUID()), LocalProgress());
}

TEST_F(AccountTest, AnIdThatIsTakenIsDrawnAgain) {
    // The same seed is set twice. The first draw tells which id will come next and lets the test
    // occupy it, and the second makes the account manager draw that very id.
    Random::Seed(6);
    const std::string drawn = UserAccountManager::GenerateUniqueUserID();
    Gateway().UploadObject("users/" + drawn + "/uad.txt", "1 9 0 0 0 0");
    Random::Seed(6);
    Account().PlayerChooseCurrentAccount();
    // Makes sure that the clash really happens: the last request must ask for the occupied id, or
    // the rest would prove nothing.
    ASSERT_EQ(m_Sandbox.cloudRequests.back(), "get users/" + drawn + "/uad.txt");
    // The old account was synchronised already, so waiting for that alone could end before the new
    // id is there.
    ASSERT_TRUE(PassUntil([&] { return Account().GetUID() != m_UserId && IsSynchronised(); }));
    EXPECT_NE(Account().GetUID(), drawn);
    EXPECT_EQ(ReadObject("users/" + drawn + "/uad.txt").text, "1 9 0 0 0 0");
}

TEST_F(AccountTest, AWipedDeviceGetsItsAccountBackInFourteenSteps) {
    WipeDevice();
    StartAndExpectChoice();
    // Language, privacy consent and access token are set before the switch and must outlast it,
    // whereas the prestige count of 3 belongs to the player who is replaced and must return to 0.
    Preferences().SetLanguagePref(LanguageEnum::JA);
    Preferences().SetPrivacyPolicyRead(true);
    Preferences().SetFBAccessToken("token", 9);
    Preferences().SetNumberOfPrestigeDone(3);
    Account().AddOwnedTroop("TROOP_OF_THE_NEW_PLAYER");
    Object listener;
    std::vector<int> steps;
    int loads = 0;
    // Packs both numbers into one: step 1 of 14 becomes 1401 and step 14 of 14 becomes 1414. A
    // wrong total is thus noticed as well as a missing step.
    GlobalEvents::OnRecoveryProcessEvent.Add(&listener,
                                             [&](int step, int total) { steps.push_back(100 * total + step); });
    GlobalEvents::OnPlayerDataLoaded.Add(&listener, [&](UserData&) { ++loads; });
    SwitchToCloudAccount(m_UserId);
    ASSERT_TRUE(PassUntil(IsSynchronised));

    EXPECT_EQ(loads, 1);
    ASSERT_EQ(steps.size(), 14u);
    EXPECT_EQ(steps.front(), 1401);
    EXPECT_EQ(steps.back(), 1414);
    EXPECT_FALSE(RecoverUserData::Get().staticIsRecoverOn);
    // The checks below run after a restart, so they show what the recovery stored.
    Start();
    EXPECT_EQ(Account().GetUID(), m_UserId);
    EXPECT_EQ(LocalProgress(), m_Progress);
    EXPECT_EQ(Preferences().GetLanguagePref(), LanguageEnum::JA);
    EXPECT_TRUE(Preferences().GetPrivacyPolicyRead());
    EXPECT_EQ(Preferences().GetFBAccessToken(), "token");
    EXPECT_EQ(Preferences().GetNumberOfPrestigeDone(), 0);
}

TEST_F(AccountTest, KeepingTheLocalAccountLeavesTheOtherOneAlone) {
    WipeDevice();
    StartAndExpectChoice();
    // Progress made while the choice is still open has to stay with the local account once the
    // player keeps it.
    Account().SetGems(5);
    Account().PlayerChooseCurrentAccount();
    ASSERT_TRUE(PassUntil(IsSynchronised));

    EXPECT_EQ(Account().GetGems(), 5);
    EXPECT_EQ(ReadNode(DeviceLink()).text, Quoted(Account().GetUID()));
    EXPECT_EQ(CloudProgress(m_UserId), m_Progress);
}

// The item files outlast the store that says whose they are. The player who then keeps the offered local account starts
// without items, and the other account keeps its own, in the cloud.
TEST_F(AccountTest, AfterALostStoreTheLocalAccountStartsEmptyAndTheOtherKeepsItsItems) {
    for (const bool isUnreadable : {false, true}) {
        SCOPED_TRACE(isUnreadable ? "unreadable" : "lost");
        // Read anew in each round, because the account kept in the first round is the one to be
        // left alone in the second.
        const std::string otherId = Account().GetUID();
        const Progress otherCloud = CloudProgress(otherId);
        // Without items at the outset, the zeros expected below would prove nothing.
        ASSERT_GT(Player().GetNumberOfTroopsOwned(), 0);
        ASSERT_GT(Player().GetNumberOfBuildingsOwned(), 0);
        Quit();
        const std::filesystem::path store = m_Deployment.dataFolder / "preferences.db";
        // SQLite may keep committed changes in this write-ahead log, so it has to go for the
        // contents to be really lost.
        std::filesystem::remove(store.string() + "-wal");
        if (isUnreadable)
            ASSERT_FALSE(ReplaceFile(store, std::string(4096, 'x')));
        else
            std::filesystem::remove(store);

        Start();
        Pass(10);
        // An unreadable store adds an error of its own, so the offer is only one among those
        // taken.
        EXPECT_THAT(TakeErrors(), testing::Contains(kChoiceOffered));
        // The item files are still on the device at the start, but without the store they must not
        // count as the new player's.
        EXPECT_EQ(Player().GetNumberOfTroopsOwned(), 0);
        Account().PlayerChooseCurrentAccount();
        ASSERT_TRUE(PassUntil(IsSynchronised));
        Start();
        EXPECT_NE(Account().GetUID(), otherId);
        EXPECT_EQ(Player().GetNumberOfTroopsOwned(), 0);
        EXPECT_EQ(Player().GetNumberOfBuildingsOwned(), 0);
        EXPECT_EQ(CloudProgress(Account().GetUID()), LocalProgress());
        EXPECT_EQ(CloudProgress(otherId), otherCloud);

        // Items of its own, for the next round.
        ChangeEverything(2);
        ASSERT_TRUE(PassUntil(IsSynchronised));
    }
}

TEST_F(AccountTest, TheDeviceObjectStandsInForAMissingLinkButNotForARemovedOne) {
    // The object names the account first, with a second id after the colon. It stays unchanged
    // through both halves of the test, so only the link decides whether it is used.
    WriteObject("udid/" + Account().GetCurrentUdid() + ".txt", m_UserId + ":AB2");
    // A node of null counts as a missing link, so the account in the object is offered.
    WriteNode(DeviceLink(), "null");
    WipeDevice();
    StartAndExpectChoice();

    // A link of "-1" is present but says that the device has no account. The object still names
    // the old one, yet a new account has to be made.
    WriteNode(DeviceLink(), Quoted("-1"));
    Start();
    ASSERT_TRUE(PassUntil(IsSynchronised));
    EXPECT_NE(Account().GetUID(), m_UserId);
}

TEST_F(AccountTest, AnUploadAfterARecoveryDoesNotRollProgressBack) {
    MoveAccountToTablet();
    Account().SetGems(100);
    // The count before the change lets the wait end at the moment the upload of the 100 gems is
    // requested.
    const int uploads = CountRequests("uad.txt");
    ASSERT_TRUE(PassUntil([&] { return CountRequests("uad.txt") > uploads; }));
    // Changes the gems right after that request. The record of the last save must then hold the
    // 100 that were sent, without putting them back over the 200 now in play.
    Account().SetGems(200);
    RunFrames(2);
    EXPECT_EQ(Account().m_LastSaveUserData.m_Gems, 100);
    EXPECT_EQ(Account().GetGems(), 200);
}

TEST_F(AccountTest, ADeviceWhoseAccountHasMovedSaysSoAndSavesOnlyLocally) {
    MoveAccountToTablet();
    EXPECT_EQ(LocalProgress(), m_Progress);

    // The phone still has its own files from before the move, so only the cloud can tell it that
    // the tablet has taken over.
    UseDevice("phone");
    Start();
    ChangeEverything(2);
    Pass(60);
    EXPECT_THAT(TakeErrors(), ElementsAre(kOfflineNoticeShown));
    EXPECT_EQ(CloudProgress(m_UserId), m_Progress);

    // Without a network the cloud cannot be asked again, so the verdict must come from the device,
    // as must the changes that were never uploaded.
    m_Sandbox.online = false;
    Start();
    EXPECT_TRUE(Account().m_IsPermanentlyOffline);
    EXPECT_EQ(Account().GetGems(), 72);
}

TEST_F(AccountTest, ANewDeviceWhoseFirstUploadFailedDoesNotTakeItselfForTheOldOne) {
    UseDevice("tablet");
    Start();
    SwitchToCloudAccount(m_UserId);
    // Stops right after the link is written and before the user file is uploaded, so that the
    // failure hits that upload.
    ASSERT_TRUE(
        PassUntil([&] { return IsPlayerLoaded() && m_Sandbox.cloudRequests.back().starts_with("db-set LIV/UDID"); }));
    FailRequest(1);
    RunFrames(3);
    // The user file still names the old device here. A start that went by this difference alone
    // would take the tablet for a device that has lost its account.
    ASSERT_THAT(ReadObject("users/" + m_UserId + "/uad.txt").text, Not(HasSubstr(Account().GetCurrentUdid())));

    Start();
    EXPECT_TRUE(PassUntil(IsSynchronised));
    EXPECT_FALSE(Account().m_IsPermanentlyOffline);
}

TEST_F(AccountTest, AMoveIsNoticedAfterAShortAbsenceToo) {
    const std::string key = "users/" + m_UserId + "/uad.txt";
    // Puts another device's id in place of this one, which is what a move elsewhere leaves in the
    // user file.
    const std::string moved = Strings::ReplaceAll(ReadObject(key).text, Account().GetCurrentUdid(), "tablet");
    WriteObject(key, moved);
    // Gives the device something to upload, so that the last check means something: the file of
    // the new holder must not be overwritten.
    Account().SetGems(1);
    Engine::Get().SetInBackground(true);
    Engine::Get().SetInBackground(false);
    Pass(60);
    EXPECT_THAT(TakeErrors(), ElementsAre(kOfflineNoticeShown));
    EXPECT_EQ(ReadObject(key).text, moved);
}

TEST_F(AccountTest, AnInterruptedRecoveryGivesAFreshPlayerWhoseProgressIsKept) {
    UseDevice("tablet");
    // Offline, the tablet creates its player without the cloud. The fixed chance makes two such
    // players equal, so the one after the broken recovery can be compared with this one.
    m_Sandbox.online = false;
    StartWithFixedChance();
    const Progress fresh = LocalProgress();
    m_Sandbox.online = true;
    SwitchToCloudAccount(m_UserId);
    // Long enough to be inside the recovery but not through it, which the assertion confirms
    // before the restart interrupts it.
    Pass(20);
    ASSERT_FALSE(IsPlayerLoaded());

    m_Sandbox.online = false;
    StartWithFixedChance();
    EXPECT_EQ(LocalProgress(), fresh);
    // The fresh player must be a lasting one: the next start must neither resume the recovery nor
    // reset the gems.
    Account().SetGems(4);
    Start();
    EXPECT_EQ(Account().GetGems(), 4);
}

TEST_F(AccountTest, ARecoveryOutlastsALongLossOfTheNetwork) {
    SwitchToCloudAccount(m_UserId);
    // Lets the recovery begin before the network goes. During the outage it has to wait, neither
    // giving up nor loading half an account.
    Pass(9.5);
    m_Sandbox.online = false;
    Pass(200);
    EXPECT_FALSE(IsPlayerLoaded());
    m_Sandbox.online = true;
    ASSERT_TRUE(PassUntil(IsSynchronised));
    EXPECT_EQ(LocalProgress(), m_Progress);
}

TEST_F(AccountTest, ARecoveryWithoutAUserFileTakesOnlyThisDevicesAccount) {
    // The null stands for the user file. This account is linked to the phone, so the recovery can
    // still take all of it.
    Account().Recover(m_UserId, nullptr);
    ASSERT_TRUE(PassUntil(IsSynchronised));
    EXPECT_EQ(LocalProgress(), m_Progress);

    UseDevice("tablet");
    // On the tablet none of the three ids may be taken over: the first belongs to the phone, the
    // others stand for no account of this device. Each ends in a new player at level 1, whose
    // progress must be saved like any other.
    for (const std::string& userId : {m_UserId, std::string("AB404"), std::string("-1")}) {
        SCOPED_TRACE(userId);
        Start();
        Account().Recover(userId, nullptr);
        ASSERT_TRUE(PassUntil(IsPlayerLoaded));
        EXPECT_EQ(Account().GetHQLevel(), 1);
        Account().SetGems(4);
        Start();
        EXPECT_EQ(Account().GetGems(), 4);
    }
}

} // namespace
} // namespace plink
