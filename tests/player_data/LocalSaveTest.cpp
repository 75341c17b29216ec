/*
 * Changes a player offline, ends or restarts the game in different ways, and checks what the next
 * start reads back. Each test begins with a game already started by the fixture. Some tests go
 * through the account's own setters, while others write to the preference store or the item files
 * under Data directly, to leave the disk as a cut-off wipe, damage or another account would. The
 * last test runs the game in a forked child and kills it in the middle of its frames, then checks
 * that gems, items and counters still agree.
 */
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/GlobalEvents.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/time/TimeUtility.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "player_data/PlayerDataTest.h"
#include "player_data/saves/LoadingSavingInterface.h"
#include "support/SourceFolder.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace plink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalSaveTest : public PlayerDataTest {
protected:
    LocalSaveTest() {
        m_Sandbox.online = false;
        StartWithFixedChance();
    }

    // Goes back through the loading scene inside the running game, unlike Start. It returns once
    // the player is loaded, so a test can read the account straight afterwards.
    static void Reload() {
        Global_TransitionManager::Instance()->LoadLoadingScene();
        ASSERT_TRUE(RunUntil(IsPlayerLoaded));
    }
};

TEST_F(LocalSaveTest, APlayerChangedInEveryKindIsTheSameAfterARestart) {
    const Progress fresh = LocalProgress();
    ChangeEverything();
    Account().UpdateUserName("Isle of Mo");
    // The index is written straight into the record and not through the account, so the troop save
    // is asked for by name on the next line.
    Player().m_AllTroopData.m_AllCreatedTroopData[0]->m_Index = 7;
    Account().TriggerLocalSaveNow(SaveFileType::TROOPS);
    const Progress changed = LocalProgress();
    // Each kind must differ from the fresh player. Otherwise a kind that ChangeEverything left
    // alone would pass the comparison after the restart without proving anything.
    for (const auto& [kind, text] : changed)
        EXPECT_NE(text, fresh.at(kind)) << kind;

    Start();
    EXPECT_EQ(LocalProgress(), changed);
    EXPECT_EQ(Player().m_UserName, "Isle of Mo");
    EXPECT_EQ(Player().m_AllTroopData.m_AllCreatedTroopData[0]->m_Index, 7);
    EXPECT_EQ(Account().GetAvailablePrestigeCurrency(), 7);
    EXPECT_EQ(Account().GetLifetimePrestigeCurrency(), 9);
    EXPECT_EQ(Account().GetFacilityPrestigeLevel(24), 1);
    EXPECT_EQ(Account().GetSelectedIslandHeadSkin(), 2);
    EXPECT_EQ(Account().GetUID(), "-1");
}

TEST_F(LocalSaveTest, TheFiveInputsInAnyOrderSetThePlayerUpOnce) {
    Object listener;
    int loads = 0;
    GlobalEvents::OnPlayerDataLoaded.Add(&listener, [&](UserData&) { ++loads; });
    const std::array inputs{GlobalEvents::SendBuildingUnlockedDataLoaded, GlobalEvents::SendTroopUnlockedDataLoaded,
                            GlobalEvents::SendCalendarDataLoaded, GlobalEvents::SendAchievementsDataLoaded,
                            GlobalEvents::SendConnectionInitEvent};
    // Each Reboot below must read this value back, which shows that the set-up really loads the
    // stored player again.
    Account().SetGems(5);

    // Tries the five rotations, not every order, so each input comes last once. With first = 3 the
    // order is 3, 4, 0, 1, 2. The player must still be unready before the fifth call, so no four
    // of these inputs may be enough.
    for (std::size_t first = 0; first < inputs.size(); ++first) {
        Account().Reboot();
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            EXPECT_FALSE(Account().IsUserDataReady());
            inputs[(first + i) % inputs.size()]();
        }
        // The exchange also sets the count back to zero, so a second load in one round, or a late
        // one in the next, would show.
        EXPECT_EQ(std::exchange(loads, 0), 1);
        EXPECT_EQ(Account().GetGems(), 5);
    }
}

TEST_F(LocalSaveTest, AChangeJustBeforeLeavingIsStoredAndStamped) {
    Pass(10);
    Account().SetGems(3);
    // No frame is run between the change and this call, so both the storing and the stamping must
    // happen inside it. The check reads the preferences and not the account, which would hold 3
    // gems even if nothing had been stored.
    Engine::Get().SetInBackground(true);
    EXPECT_EQ(Preferences().GetGems(), 3);
    EXPECT_NEAR(TimeUtility::GetLastUpdatedTimestamp(), Clock::UnixSeconds(), 0.001);
}

TEST_F(LocalSaveTest, AReloadStoresTheLastChangesButKeepsTheTimeThatAnAbsenceIsPaidFrom) {
    // Read before the clock moves on by 3600, so a reload that stamped the current time would give
    // a different text below.
    const std::string lastUpdated = Preferences().GetLastUpdatedTimeStamp();
    Clock::Advance(3600);
    Account().SetGems(3);
    Account().AddOwnedTroop("TROOP_A");
    Reload();

    EXPECT_EQ(Account().GetGems(), 3);
    EXPECT_EQ(Player().GetSpecificTroopOwnedCount("TROOP_A"), 1);
    EXPECT_EQ(Preferences().GetLastUpdatedTimeStamp(), lastUpdated);
}

TEST_F(LocalSaveTest, AnotherEnvironmentWipesThePlayerAchievementsIncluded) {
    const Progress fresh = LocalProgress();
    ChangeEverything();
    Preferences().SetPrivacyPolicyRead(true);
    // A restart in the same environment must keep the changes. Without this check, the wipe below
    // could not be put down to the new environment.
    Start();
    EXPECT_NE(LocalProgress(), fresh);

    m_Deployment.environment = "DEVELOPMENT";
    // Started with fixed chance, as the fixture did for the fresh player, so that the two can be
    // compared as a whole.
    StartWithFixedChance();
    EXPECT_EQ(LocalProgress(), fresh);
    EXPECT_EQ(Preferences().GetLastEnv(), "DEVELOPMENT");
    EXPECT_TRUE(Preferences().GetPrivacyPolicyRead());

    // The wipe must have recorded the new environment, or this next start would wipe the player
    // again and lose the 4 gems.
    Account().SetGems(4);
    Start();
    EXPECT_EQ(Account().GetGems(), 4);
}

// A kill in the middle of a wipe leaves an empty store that says so, beside the old item files.
TEST_F(LocalSaveTest, AWipeCutShortIsFinishedAtTheNextStartAndOnlyThen) {
    ChangeEverything();
    PreferenceStore& device = Platform::Preferences();
    device.DeleteAll();
    device.SetInt("LANGUAGE", static_cast<int>(LanguageEnum::JA));
    device.SetInt("recoveryStatus", static_cast<int>(RecoveryModeEnum::START));
    Platform::Commit();

    Start();
    EXPECT_EQ(Player().GetNumberOfBuildingsOwned(), 0);
    EXPECT_EQ(Player().GetNumberOfTroopsOwned(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_Deployment.dataFolder / "Data/building.dat"));
    EXPECT_EQ(Preferences().GetLanguagePref(), LanguageEnum::JA);
    Account().SetGems(4);
    Account().AddOwnedTroop("TROOP_B");

    // The first start must have set the recovery status back to NONE. If START were still stored,
    // this start would wipe the gems and the troop gained since.
    Start();
    EXPECT_EQ(Account().GetGems(), 4);
    EXPECT_EQ(Player().GetSpecificTroopOwnedCount("TROOP_B"), 1);
    EXPECT_EQ(Preferences().GetRecoveryModeStatus(), RecoveryModeEnum::NONE);
}

// Only another environment's name wipes the player; a name that no environment has is taken for damage.
TEST_F(LocalSaveTest, TheStoredEnvironmentWipesThePlayerOnlyWhenItNamesAnother) {
    struct Case {
        const char* stored;
        bool isWiped;
    };
    // The game runs as PRODUCTION. SANDBOX and LOCAL name other environments, so they wipe. The
    // empty text, the lower-case name and STAGING match no environment, so the player is kept. In
    // every case the stored name ends up as PRODUCTION.
    for (const auto& [stored, isWiped] : {Case{"", false}, Case{"PRODUCTION", false}, Case{"SANDBOX", true},
                                          Case{"LOCAL", true}, Case{"production", false}, Case{"STAGING", false}}) {
        SCOPED_TRACE(stored);
        // Repeated for each case, since the one before may have wiped the player.
        ChangeEverything();
        Platform::Preferences().SetString("lastEnvConnect", stored);
        Start();
        EXPECT_EQ(Player().GetNumberOfTroopsOwned() == 0, isWiped);
        EXPECT_EQ(Account().GetHQLevel() == 1, isWiped);
        EXPECT_EQ(Preferences().GetLastEnv(), "PRODUCTION");
    }
}

TEST_F(LocalSaveTest, ADamagedItemFileIsSetAsideAndNotOverwritten) {
    ChangeEverything();
    Quit();
    const std::filesystem::path file = m_Deployment.dataFolder / "Data/troop.dat";
    // One byte short is enough to count as damage. The game has quit first, so it cannot write the
    // file again in between.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    const std::optional<std::string> damaged = ReadWholeFile(file);

    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("troop.dat")));
    EXPECT_EQ(Player().GetNumberOfTroopsOwned(), 0);
    // The building file is judged on its own and still loads.
    EXPECT_EQ(Player().GetNumberOfBuildingsOwned(), 1);
    // A new troop makes the game write troop.dat again. The copy set aside must still hold the
    // damaged bytes after that.
    Account().AddOwnedTroop("TROOP_B");
    RunFrames();
    EXPECT_EQ(ReadWholeFile(file.string() + ".damaged-1"), damaged);
}

// A save that the game wrote before the item files named their account and had a checksum.
TEST_F(LocalSaveTest, ASaveFromBeforeAccountsAndChecksumsLoadsUnchangedAndTakesTheNewForm) {
    Quit();
    const std::filesystem::path troops = m_Deployment.dataFolder / "Data/troop.dat";
    std::filesystem::remove_all(m_Deployment.dataFolder);
    std::filesystem::copy(SourceFolder().parent_path() / "tests/player_data/unsigned-save", m_Deployment.dataFolder,
                          std::filesystem::copy_options::recursive);
    const std::optional<std::string> unsigned_ = ReadWholeFile(troops);
    // The first start reads the old form and writes the new one; the second must read that new
    // form to the same values.
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_EQ(Account().GetUID(), "AB2393196345");
        EXPECT_EQ(Account().GetHQLevel(), 26);
        EXPECT_EQ(Account().GetGems(), 100);
        EXPECT_EQ(Account().GetRudar(), PlinkNumber(893'000));
        EXPECT_EQ(Player().GetSpecificBuildingOwnedCount("BUILD_TIKO_BARRACKS_ALL_01_1STAR"), 1);
        EXPECT_EQ(Player().GetSpecificTroopPlacedCount("TROOP_TIKO_01_1STAR"), 1);
        EXPECT_EQ(Player().GetNumberOfBuildingsOwned(), 1);
        EXPECT_EQ(Player().GetNumberOfTroopsOwned(), 1);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        RunFrames();
        EXPECT_NE(ReadWholeFile(troops), unsigned_);
        EXPECT_THAT(ReadWholeFile(troops).value_or(""), HasSubstr("AB2393196345"));
    }
}

// Files of the older form name no account, and a player who never had an id has the same one as the next.
TEST_F(LocalSaveTest, ANewPlayerTakesNoItemsFromFilesLeftBehindByLostPreferences) {
    const std::filesystem::path data = m_Deployment.dataFolder;
    for (const bool isOlderForm : {true, false}) {
        SCOPED_TRACE(isOlderForm ? "older form" : "no id");
        Quit();
        std::filesystem::remove_all(data);
        if (isOlderForm) {
            std::filesystem::create_directories(data);
            std::filesystem::copy(SourceFolder().parent_path() / "tests/player_data/unsigned-save/Data", data / "Data");
        } else {
            Start();
            Account().AddOwnedTroop("TROOP_B");
            Account().AddOwnedBuilding("BUILD_B");
            Quit();
            // The item files stay while the preferences go, so the next start sees a new player
            // beside somebody's items.
            std::filesystem::remove(data / "preferences.db");
        }
        Start();
        EXPECT_EQ(Player().GetNumberOfTroopsOwned() + Player().GetSpecificTroopOwnedCount("TROOP_B"), 0);
        EXPECT_EQ(Player().GetNumberOfBuildingsOwned() + Player().GetSpecificBuildingOwnedCount("BUILD_B"), 0);
        // The files are renamed, not deleted, so the items they hold are still on the disk.
        EXPECT_TRUE(std::filesystem::exists(data / "Data/troop.dat.other-account-1"));
        EXPECT_TRUE(std::filesystem::exists(data / "Data/building.dat.other-account-1"));
    }
}

// Each is stored as the game stores its files, so that only the file's own checks can find it out.
TEST_F(LocalSaveTest, AnItemFileWithAFailedChecksumOrOfAnotherAccountIsNotLoadedButAskedOfTheCloud) {
    const std::string name = "Data/troop.dat";
    Account().AddOwnedTroop("TROOP_B");
    RunFrames();
    // In ASCII the T is 0x54, and 0x54 ^ 0x02 is 0x56, so the name becomes VROOP_B. The text still
    // parses, and only the checksum can tell.
    std::string flipped = Platform::Files().Read(name).value();
    // A flipped bit in an item's name leaves the file readable.
    flipped[flipped.find("TROOP_B")] ^= 0x02;
    Platform::Files().Write(name, flipped);
    Start();
    EXPECT_EQ(Player().GetNumberOfTroopsOwned(), 0);
    EXPECT_TRUE(LoadingSavingInterface::IsLost(SaveFileType::TROOPS));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("troop.dat is damaged")));
    EXPECT_EQ(ReadWholeFile(m_Deployment.dataFolder / (name + ".damaged-1")), flipped);

    // Clears the loss noted for the damaged file, so that the second IsLost below can only come
    // from the other account's file.
    LoadingSavingInterface::ForgetLoss(SaveFileType::TROOPS);
    UserTroopsData others;
    others.m_AllOwnedTroops.emplace_back().m_TechName = "TROOP_C";
    LoadingSavingInterface::SaveTroopData(others, "AB123");
    const std::string other = Platform::Files().Read(name).value();
    Start();
    EXPECT_EQ(Player().GetNumberOfTroopsOwned(), 0);
    EXPECT_TRUE(LoadingSavingInterface::IsLost(SaveFileType::TROOPS));
    // A file of another account is whole, so it is set aside without an error, unlike the damaged
    // one.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(ReadWholeFile(m_Deployment.dataFolder / (name + ".other-account-1")), other);
}

TEST_F(LocalSaveTest, OwnedCountsAndRecordsAreKeptApart) {
    const auto add = [](const char* name, bool placed) {
        auto record = std::make_shared<BuildingCreatedData>(BuildingCreatedData{placed, name});
        Account().AddOwnedBuilding(name);
        Account().AddPlacedBuilding(record);
        return record;
    };
    add("BUILD_TREE_WATA", true);
    const auto kept = add("BUILD_SILOCOIN", false);
    const auto twin = add("BUILD_SILOCOIN", false);
    EXPECT_EQ(Player().GetSpecificBuildingOwnedCount("BUILD_SILOCOIN"), 2);
    EXPECT_EQ(Player().GetSpecificBuildingPlacedCount("BUILD_SILOCOIN"), 0);
    EXPECT_EQ(Player().GetNumberOfVaziStorageOwned(), 2);
    EXPECT_EQ(Player().GetNumberOfTrees(PlinkBuildingType::WATATREE), 1);
    EXPECT_EQ(Player().GetNumberOfTrees(PlinkBuildingType::ANY), 0);

    // Both silo records have the same content and were added as kept, then twin. The last record
    // is kept only if the removal goes by the record itself and not by its name.
    Account().RemovePlacedBuildingData(twin);
    EXPECT_EQ(Player().m_AllBuildingData.m_AllCreatedBuildingData.back(), kept);
    // Removing a record left the owned count at 2, so the silo goes from 2 to 1. The tree goes
    // from 1 to 0 and drops out of the server text, and its second removal is the one that logs
    // the error.
    for (const char* name : {"BUILD_SILOCOIN", "BUILD_TREE_WATA", "BUILD_TREE_WATA"})
        Account().RemoveOwnedBuilding(name);
    EXPECT_THAT(Player().GetBuildingDataForServer(), testing::StartsWith("BUILD_SILOCOIN 1 |"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[RemoveOwnedBuilding] WTF")));
}

TEST_F(LocalSaveTest, SettersRefuseWhatWouldCorruptTheRecord) {
    Account().SetGems(std::numeric_limits<int>::max() - 1);
    // The sum would pass the largest int, so the gems stop at that limit instead of wrapping round
    // to a negative number.
    Account().IncrementGems(5);
    EXPECT_EQ(Account().GetGems(), std::numeric_limits<int>::max());

    Account().SetFacilityLevel(1, 25);
    Account().SetIslandSkinUnlocked(-1, 1);
    Account().SetBoostLevel(BoostType::BOOST_COUNT, 1);
    // One error for each of the three refused calls; the capped gems add none.
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(Account().GetIslandSkinUnlocked(0), 1);
    EXPECT_EQ(Account().GetIslandSkinUnlocked(99), 0);
}

// The game buys a building and a troop in every frame, after the account has had its own frame step.
TEST_F(LocalSaveTest, AKillLosesAtMostTheLastFrameAndNeverAnItemWithoutItsPrice) {
    constexpr int kStartGems = 1'000'000;
    constexpr int kPrice = 10;
    class Shopper : public Component {
        void OnFrame() override {
            Account().DecrementGems(kPrice);
            Account().SetTotalBuildingBought(Account().GetTotalBuildingBought() + 1);
            Account().AddPlacedBuilding(std::make_shared<BuildingCreatedData>(BuildingCreatedData{true, "BUILD_A"}));
            Account().AddPlacedTroop(std::make_shared<TroopCreatedData>(TroopCreatedData{true, "TROOP_A"}));
            // Stored directly, as a claimed reward's flag is.
            Preferences().SetQuestChainRewardClaimed(Account().GetTotalBuildingBought());
        }
    };
    Account().SetGems(kStartGems);
    // Memory shared across the fork lets the parent read the child's counter, even after the child
    // has been killed.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto& boughtInWholeFrames = *new (shared) std::atomic<int>;

    for (int kill = 0; kill < 100 && !HasFailure(); ++kill) {
        // Buildings owned beyond those bought. The save carries over from kill to kill, so this
        // surplus must come out the same after each one.
        const int spareBefore = Player().GetNumberOfBuildingsOwned() - Account().GetTotalBuildingBought();
        Quit();
        boughtInWholeFrames = 0;
        const pid_t game = Fork([&] {
            alarm(60);
            Start();
            // The counter is set only after RunFrames returns, so it never counts a frame that was
            // cut short.
            for (NewObject().Add<Shopper>();; boughtInWholeFrames = Account().GetTotalBuildingBought())
                RunFrames();
        });
        // Waits up to 30 seconds (300,000 times 100 microseconds) for the first whole frame. The
        // random pause after it then lets the kill fall at any point of a later frame.
        for (int waited = 0; boughtInWholeFrames == 0 && waited < 300'000; ++waited)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 3000)));
        ::kill(game, SIGKILL);
        ASSERT_TRUE(WasKilled(game));

        Start();
        const int bought = Account().GetTotalBuildingBought();
        EXPECT_GT(boughtInWholeFrames, 0);
        // More may be stored than was counted, since the kill can fall after a frame has been
        // stored but before the counter is set. Less would mean that a finished frame was lost.
        EXPECT_GE(bought, boughtInWholeFrames);
        // The total runs over all kills so far: after 37 purchases the gems must be 1,000,000 -
        // 370 = 999,630.
        EXPECT_EQ(Account().GetGems(), kStartGems - kPrice * bought);
        EXPECT_EQ(Preferences().GetQuestChainRewardClaimed(), bought);
        EXPECT_GE(Player().GetNumberOfTroopsOwned(), bought);
        EXPECT_EQ(Player().GetNumberOfBuildingsOwned() - bought - spareBefore, 0);
    }
    munmap(shared, sizeof(std::atomic<int>));
}

} // namespace
} // namespace plink
