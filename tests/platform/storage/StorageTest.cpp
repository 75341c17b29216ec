/*
 * Checks storage by what lies on disk, not by what the running game remembers. A test writes
 * through Platform, lets a frame, a pause or a restart commit, then reads the result from a copy
 * of the folder, from the files themselves or after a new start. Preferences and save files commit
 * as one unit, so many tests spoil one half of it with a full disk, a directory in the way or a
 * killed process and then look at both. RestartEngine leaves the platform stopped, so files can be
 * altered or Platform::Start called for its answer, while Start brings it up again.
 */
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveFiles.h"
#include "platform/storage/Sqlite.h"
#include "platform/storage/StorageProblems.h"
#include "support/FileSizeLimit.h"
#include "support/PlatformTest.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

namespace plink {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Optional;

// The helpers read m_Deployment anew on each call, so paths follow the data folder the test
// currently runs with.
class StorageTest : public PlatformTest {
protected:
    static PreferenceStore& Preferences() { return Platform::Preferences(); }
    std::filesystem::path StoreFile() const { return m_Deployment.dataFolder / "preferences.db"; }

    // What a start after a kill at this moment would find.
    int CommittedInt(const std::string& key) {
        // The whole folder is copied, not just the database, because SQLite may hold committed
        // pages in a file beside it. Reading a copy also keeps the live store, which is still
        // open, undisturbed.
        const std::filesystem::path copy = Folder() / "copy";
        // A test may ask several times, and std::filesystem::copy fails on files that already
        // exist.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(m_Deployment.dataFolder, copy);
        // A collector of its own, so that trouble with the copy does not show up in
        // Platform::Problems(). A key that is not in the copy reads as 0.
        StorageProblems problems;
        return PreferenceStore(copy / "preferences.db", Durability::SurvivesKill, problems).GetInt(key);
    }
};

TEST_F(StorageTest, PreferencesKeepTheirTypesAndExactValuesAcrossARestart) {
    // The length is given because the text holds a null byte that would end a C string. In UTF-8
    // the first character takes 3 bytes, and the three spaces, the quote, the null and the last
    // byte take 6 more, which makes 9. That last byte is not valid UTF-8, so the store has to keep
    // bytes as they are.
    const std::string text("島 ' \0 \xff", 9);
    Preferences().SetInt("int", INT_MIN);
    Preferences().SetFloat("float", 0.1f);
    // A float without a fraction must still come back as a float, and the digits below must keep
    // their leading zeros, which a conversion to a number would lose.
    Preferences().SetFloat("whole", 2.0f);
    Preferences().SetString("text", text);
    Preferences().SetString("digits", "007");
    Preferences().SetString("empty", "");
    Preferences().SetInt("deleted", 1);
    // Commits the key first, so that the deletion has to remove a stored row and not just a
    // pending change. No frame follows the deletion, so the restart itself must commit it.
    RunFrames();
    Preferences().DeleteKey("deleted");

    Start();
    EXPECT_EQ(Preferences().GetInt("int"), INT_MIN);
    EXPECT_EQ(Preferences().GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences().GetFloat("whole"), 2.0f);
    EXPECT_EQ(Preferences().GetString("text"), text);
    EXPECT_EQ(Preferences().GetString("digits"), "007");
    // A stored empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(Preferences().GetString("empty", "fallback"), "");
    // Text made of digits is not read as a number: asking for the wrong type gives the fallback.
    EXPECT_EQ(Preferences().GetInt("digits", -1), -1);
    EXPECT_FALSE(Preferences().HasKey("deleted"));

    // Both changes fall between two commits, so their order counts: the value set after the
    // deletion has to survive it.
    Preferences().DeleteAll();
    Preferences().SetInt("int", 4);
    Start();
    EXPECT_FALSE(Preferences().HasKey("text"));
    EXPECT_EQ(Preferences().GetInt("int"), 4);
}

TEST_F(StorageTest, CommitsAfterEachFrameAndOnPauseWithWhatTheGameHeldBack) {
    Preferences().SetInt("gems", 1);
    // The change is still only in memory, because no frame has ended since it was made.
    EXPECT_EQ(CommittedInt("gems"), 0);
    RunFrames();
    EXPECT_EQ(CommittedInt("gems"), 1);

    // The handler stands for a game that writes late. It runs before the commit of the pause, so
    // its 2 replaces the 1 in that same commit.
    Platform::OnBeforeCommit().Add(&NewObject(), [] { Preferences().SetInt("gems", 2); });
    // No frame runs after this, so the value can reach the disk only if going to the background
    // commits by itself.
    Engine::Get().SetInBackground(true);
    EXPECT_EQ(CommittedInt("gems"), 2);
}

TEST_F(StorageTest, AFrameWithoutChangesDoesNoInputOrOutput) {
    // Linux counts the read and write system calls of the calling thread here. Each label is 6
    // characters long, so adding 6 lands just behind it, and stol skips the blank before the
    // number.
    const auto callsSoFar = [] {
        const std::string counts = ReadWholeFile("/proc/thread-self/io").value();
        return std::stol(counts.substr(counts.find("syscr:") + 6)) +
               std::stol(counts.substr(counts.find("syscw:") + 6));
    };
    // Sets the value in every frame, so what is measured is 100 calls of SetInt with the same
    // value, not 100 idle frames.
    const auto callsOfFrames = [&](int value) {
        const long before = callsSoFar();
        for (int frame = 0; frame < 100; ++frame) {
            Preferences().SetInt("gems", value);
            RunFrames();
        }
        return callsSoFar() - before;
    };
    Start();
    // Reading the counters costs system calls too. Two readings in a row give that cost, and
    // callsOfFrames contains it exactly once, so an equal result means that the frames added
    // nothing.
    const long start = callsSoFar();
    const long costOfCounting = callsSoFar() - start;
    // In the first run 7 is new and has to be written. In the second it equals the stored value,
    // so SetInt must not count it as a change.
    EXPECT_GT(callsOfFrames(7), costOfCounting);
    EXPECT_EQ(callsOfFrames(7), costOfCounting);
}

// The reason that stops a start, as the player is told it.
auto StopsTheStart(StorageFault fault, const std::string& detail) {
    // Two layers of optional: Platform::Start returns nullopt on success, and the fault inside a
    // StartProblem is optional as well, so both have to be present for a match.
    return Optional(
        AllOf(Field(&StartProblem::fault, Optional(fault)), Field(&StartProblem::detail, HasSubstr(detail))));
}

TEST_F(StorageTest, ASecondCopyOfTheGameIsTurnedAwayUntilTheFirstEnds) {
    RestartEngine();
    {
        // Held by this same process, so the lock must also refuse a second holder within one
        // process. It is released at the closing brace, before the start that has to succeed.
        const FolderLock firstCopy(m_Deployment.dataFolder);
        EXPECT_THAT(Platform::Start(m_Deployment, &m_Sandbox),
                    StopsTheStart(StorageFault::InUse, "in use by another copy"));
        EXPECT_FALSE(Platform::IsStarted());
    }
    EXPECT_EQ(Platform::Start(m_Deployment, &m_Sandbox), std::nullopt);
}

// Rights do not bind the superuser, so a test that runs as one gives them up while the game starts.
class WithoutRights {
public:
    // The group goes first, since a process that has given up the superuser may no longer change
    // it. For any other user the first condition fails and nothing is switched, which the
    // destructor relies on.
    WithoutRights() : m_Switched(geteuid() == 0 && setegid(65534) == 0 && seteuid(65534) == 0) {}
    ~WithoutRights() {
        // The reverse order, for the same reason: the user has to be the superuser again before
        // the group can be set. Going on with the wrong rights would falsify every later test, so
        // a failure ends the process.
        if (m_Switched && (seteuid(0) != 0 || setegid(0) != 0))
            std::abort();
    }

private:
    bool m_Switched;
};

TEST_F(StorageTest, AReadOnlyFolderOrAFullDiskStopsTheStartAndSaysSo) {
    namespace fs = std::filesystem;
    RestartEngine();
    // So that the folder can be reached, and only its store is out of bounds.
    fs::permissions(Folder(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // A first start, with nothing in the folder yet, and a later one, with a store that could be read.
    for (const bool hasStore : {false, true}) {
        SCOPED_TRACE(hasStore ? "with a store" : "without a store");
        const fs::path folder = Folder() / (hasStore ? "used" : "new");
        // A changed copy, so that the fixture's own data folder keeps its rights.
        Deployment deployment = m_Deployment;
        deployment.dataFolder = folder;
        if (hasStore) {
            ASSERT_EQ(Platform::Start(deployment, &m_Sandbox), std::nullopt);
            Platform::Preferences().SetInt("gems", 40);
            // Closes the store before its rights are taken away, so the next start has to open it
            // afresh.
            RestartEngine();
        } else {
            fs::create_directories(folder);
        }
        const auto readOnly =
            fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec;
        fs::permissions(folder, readOnly);
        if (hasStore)
            fs::permissions(folder / "preferences.db", fs::perms::owner_read | fs::perms::others_read);
        std::optional<StartProblem> problem;
        {
            // Lives only for the start. The rights of the folder are changed before and after it,
            // by the user who owns the folder.
            const WithoutRights user;
            problem = Platform::Start(deployment, &m_Sandbox);
        }
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_THAT(problem, StopsTheStart(StorageFault::ReadOnly, (folder / "preferences.db").string()));
        // The player is to read about missing rights, not SQLite's general message for a failed
        // read or write.
        EXPECT_THAT(problem->detail, Not(HasSubstr("disk I/O error")));
        RestartEngine();

        // A full disk: nothing can grow.
        if (!hasStore) {
            // The folder goes as well, so this start has to create everything anew. With a limit
            // of 0 bytes a file may be created but not filled.
            fs::remove_all(folder);
            {
                const FileSizeLimit fullDisk(0);
                problem = Platform::Start(deployment, &m_Sandbox);
            }
            EXPECT_THAT(problem, StopsTheStart(StorageFault::Full, "preferences.db"));
            RestartEngine();
        }
    }
}

TEST_F(StorageTest, EachDamagedStoreIsKeptAsideAndReported) {
    // Three kinds of damage: a destroyed SQLite header, a file cut in half, and an intact header
    // with 64 spoiled bytes further in. The last one needs more than 8192 bytes of file, which the
    // 500 values of 50 characters provide with 25,000 bytes of text alone.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.replace(0, 16, 16, 'x'); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(8192, 64, 64, '\xff'); },
    };
    // Runs on through the rounds, because earlier damaged copies stay in the folder and each new
    // one takes the next number, from 1 to 3.
    int count = 0;
    for (const auto& damage : damages) {
        Start();
        for (int key = 0; key < 500; ++key)
            Preferences().SetString(std::to_string(key), std::string(50, 'v'));
        // Closes the store, so that the bytes read next are those of a finished database and
        // nothing writes to it while it is replaced.
        RestartEngine();
        std::string bytes = ReadWholeFile(StoreFile()).value();
        damage(bytes);
        // ReplaceFile returns something only when it fails, hence the negated check.
        ASSERT_FALSE(ReplaceFile(StoreFile(), bytes));

        Start();
        EXPECT_FALSE(Preferences().HasKey("1"));
        EXPECT_EQ(Platform::Problems().Take(), StorageProblem::Damaged);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.db is damaged")));
        // The copy set aside must match byte for byte. Comparing inside EXPECT_TRUE keeps a
        // failure from printing the whole binary file.
        EXPECT_TRUE(ReadWholeFile(fmt::format("{}.damaged-{}", StoreFile().string(), ++count)) == bytes);
    }
}

// A value that no version writes is damage too: no number is cut down to fit.
TEST_F(StorageTest, AStoreWithAnIntegerWiderThanAnyWrittenIsKeptAsideAsDamaged) {
    Preferences().SetInt("gems", 40);
    RestartEngine();
    {
        Sqlite database(StoreFile());
        // The shift binds before the bitwise or, so the value is 4294967296 + 7 = 4294967303. Cut
        // down to 32 bits it would pass for a harmless 7. The block closes this second connection
        // before the game opens the store.
        database.Run("UPDATE preferences SET value = ? WHERE key = 'gems'", {int64_t{1} << 32 | 7});
    }
    Start();
    EXPECT_FALSE(Preferences().HasKey("gems"));
    EXPECT_EQ(Platform::Problems().Take(), StorageProblem::Damaged);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.db is damaged")));
}

TEST_F(StorageTest, AStoreThatIsOnlyOutOfReachStopsTheStartAndStays) {
    RestartEngine();
    std::filesystem::remove(StoreFile());
    // A directory under the name of the store cannot be opened as a database, yet says nothing
    // about damaged contents. Such a store must not be renamed or replaced, so the directory has
    // to be there afterwards.
    std::filesystem::create_directories(StoreFile());
    EXPECT_THAT(Platform::Start(m_Deployment, &m_Sandbox), StopsTheStart(StorageFault::Other, "cannot be opened"));
    EXPECT_TRUE(std::filesystem::is_directory(StoreFile()));
}

TEST_F(StorageTest, AFileThatIsSetAsideSurvivesTheNextSave) {
    SaveFiles& files = Platform::Files();
    EXPECT_EQ(files.Read("Data/troop.dat"), std::nullopt);
    files.Write("Data/troop.dat", "nonsense");
    RunFrames();
    // Moves the committed file to a numbered name, which leaves the old name free: the write that
    // follows cannot overwrite the damaged contents.
    files.SetAside("Data/troop.dat");
    files.Write("Data/troop.dat", "fresh");

    // No frame has run since the write, so Read has to answer with pending changes before it looks
    // at the disk. The same holds for the deletion below.
    EXPECT_EQ(files.Read("Data/troop.dat"), "fresh");
    EXPECT_EQ(files.Read("Data/troop.dat.damaged-1"), "nonsense");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Data/troop.dat is damaged")));
    files.Delete("Data/troop.dat");
    EXPECT_EQ(files.Read("Data/troop.dat"), std::nullopt);
}

// A save file that reads well but is not the one committed with the preferences, as an older copy put back.
TEST_F(StorageTest, AFileOtherThanTheCommittedOneIsSetAsideAsDamaged) {
    Platform::Files().Write("Data/troop.dat", "two troops");
    RunFrames();
    Platform::Files().Write("Data/troop.dat", "three troops");
    RunFrames();
    RestartEngine();
    // Writes past SaveFiles, so the record made with the last commit still describes "three
    // troops". The older text was valid once and is refused only because it differs from that
    // record.
    ASSERT_FALSE(ReplaceFile(m_Deployment.dataFolder / "Data/troop.dat", "two troops"));

    Start();
    EXPECT_EQ(Platform::Files().Read("Data/troop.dat"), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Data/troop.dat is damaged")));
    EXPECT_EQ(ReadWholeFile(m_Deployment.dataFolder / "Data/troop.dat.damaged-1"), "two troops");
}

// A folder where the file should be, which no rename can replace: the change waits until the disk takes it, both after
// a commit and after a start that finds the commit unfinished.
TEST_F(StorageTest, AFileThatCannotBePutInItsPlaceIsTakenAgainUntilItIs) {
    const std::filesystem::path file = m_Deployment.dataFolder / "Data/troop.dat";
    Platform::Files().Write("Data/troop.dat", "two troops");
    RunFrames();
    // Renaming a file onto a directory fails, and the entry inside keeps the directory from being
    // removed as an empty one.
    ASSERT_TRUE(std::filesystem::remove(file));
    std::filesystem::create_directories(file / "in the way");
    Platform::Files().Write("Data/troop.dat", "three troops");
    RunSeconds(2);
    // The write counts as made although the file is not in its place, so readers must get the new
    // text and not the obstacle.
    EXPECT_EQ(Platform::Files().Read("Data/troop.dat"), "three troops");

    // The first round clears the obstacle while the game runs. The second puts a new one up,
    // restarts with it in place and clears it only then, so the unfinished change has to be
    // carried over the restart.
    for (const bool isRestarted : {false, true}) {
        SCOPED_TRACE(isRestarted ? "at the start" : "at the next commit");
        if (isRestarted) {
            ASSERT_TRUE(std::filesystem::remove(file));
            std::filesystem::create_directories(file / "in the way");
            Platform::Files().Write("Data/troop.dat", "four troops");
            RunSeconds(2);
            Start();
            EXPECT_EQ(Platform::Files().Read("Data/troop.dat"), "four troops");
            RunSeconds(2);
        }
        std::filesystem::remove_all(file);
        RunSeconds(2);
        const char* troops = isRestarted ? "four troops" : "three troops";
        EXPECT_EQ(ReadWholeFile(file), troops);
        EXPECT_EQ(Platform::Files().Read("Data/troop.dat"), troops);
        // Attempts may fail more than once, so the number of errors is left open and only their
        // text is checked.
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Data/troop.dat cannot be written")));
        Start();
        EXPECT_EQ(Platform::Files().Read("Data/troop.dat"), troops);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A draft that no commit names, as one of a file never saved before that a kill left before the commit point.
TEST_F(StorageTest, ADraftThatNoCommitNamesIsDroppedAtTheStart) {
    Platform::Files().Write("Data/troop.dat", "two troops");
    RunFrames();
    RestartEngine();
    // One draft beside a committed file, one of a file never saved, and one at the top of the
    // folder, so the cleanup has to reach subfolders and unknown names. The first must not replace
    // the committed file either.
    for (const char* draft : {"Data/troop.dat.next", "Data/building.dat.next", "mail.next"})
        ASSERT_FALSE(ReplaceFile(m_Deployment.dataFolder / draft, "drafted"));
    Start();
    for (const char* draft : {"Data/troop.dat.next", "Data/building.dat.next", "mail.next"})
        EXPECT_FALSE(std::filesystem::exists(m_Deployment.dataFolder / draft)) << draft;
    EXPECT_EQ(Platform::Files().Read("Data/troop.dat"), "two troops");
    EXPECT_EQ(Platform::Files().Read("Data/building.dat"), std::nullopt);
}

TEST_F(StorageTest, APriceIsNotCommittedWhileItsItemDoesNotFitOnTheDisk) {
    const std::string moreItems(200'000, 'i');
    Start();
    Platform::Files().Write("items", "none");
    Preferences().SetInt("gems", 100);
    RunFrames();
    {
        // The 200,000 bytes of items exceed the limit while the small change of gems would fit, so
        // only the tie between the two can hold the price back.
        const FileSizeLimit fullDisk(100'000);
        Platform::Files().Write("items", moreItems);
        Preferences().SetInt("gems", 40);
        RunSeconds(3);
    }
    // Exactly one error is expected for the whole three seconds of a full disk, not one for each
    // attempt.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("items cannot be written")));
    EXPECT_EQ(Platform::Problems().Take(), StorageProblem::CannotWrite);
    EXPECT_EQ(ReadWholeFile(m_Deployment.dataFolder / "items"), "none");
    EXPECT_EQ(CommittedInt("gems"), 100);

    // Nothing is written again here. Once the limit is gone, the pending change has to go through
    // by itself, with both halves.
    RunSeconds(2);
    EXPECT_TRUE(ReadWholeFile(m_Deployment.dataFolder / "items") == moreItems);
    EXPECT_EQ(CommittedInt("gems"), 40);
}

TEST_F(StorageTest, ACommitThatDoesNotFitStoresNothingAndIsTriedAgain) {
    Preferences().SetInt("gems", 100);
    RunFrames();
    {
        const FileSizeLimit fullDisk(100'000);
        Preferences().SetInt("gems", 40);
        // Shares a commit with the gems and is too large for the limit, so the small value must be
        // held back along with it.
        Preferences().SetString("large", std::string(200'000, 'x'));
        RunSeconds(3);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.db cannot be written")));
    EXPECT_EQ(CommittedInt("gems"), 100);
    RunSeconds(2);
    EXPECT_EQ(CommittedInt("gems"), 40);
}

TEST_F(StorageTest, CredentialsLiveInTheKeyringOrInMemoryButNeverInTheFolder) {
    for (const bool hasKeyring : {true, false}) {
        m_Sandbox.hasKeyring = hasKeyring;
        Start();
        Platform::Credentials().Set("token", "hush-hush");
        EXPECT_EQ(Platform::Credentials().Get("token"), "hush-hush");
        Start();
        // Without a keyring the token lived only in memory, so the restart loses it and an empty
        // string is returned.
        EXPECT_EQ(Platform::Credentials().Get("token"), hasKeyring ? "hush-hush" : "");
        // Searches every file under the test folder. Directories cannot be read as files, and
        // value_or turns them into empty text.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder()))
            EXPECT_THAT(ReadWholeFile(entry).value_or(""), Not(HasSubstr("hush-hush")));
        Platform::Credentials().Delete("token");
        EXPECT_TRUE(m_Sandbox.keyring.empty());
    }
}

// Each frame of the writer buys one more item: it replaces the file of items and changes twenty preferences.
class KilledWriterTest : public StorageTest {
protected:
    static constexpr int kKeys = 20;

    // Pads the number to a fixed width: for 7 that is 19,999 spaces and the digit. Every byte
    // follows from the count, so the reader can rebuild the expected file from the count alone.
    static std::string ItemsAfter(int purchases) { return fmt::format("{:20000}", purchases); }
    // Long enough to spread a commit over several pages.
    static std::string ValueAfter(int purchases) { return fmt::format("{:900}", purchases); }

    // Runs in the forked child and ends only by a kill. It leaves a failed start through _exit,
    // which skips the exit handlers inherited from the test process, and the parent then sees an
    // exit where it expects a signal.
    [[noreturn]] void WriteForever(std::atomic<int>& committed) {
        if (Platform::Start(m_Deployment, &m_Sandbox))
            _exit(1);
        // Goes on from the stored count, so the numbers rise through all rounds and a stale value
        // cannot pass for a new one.
        for (int purchases = Preferences().GetInt("purchases") + 1;; ++purchases) {
            Preferences().SetInt("purchases", purchases);
            for (int key = 0; key < kKeys; ++key)
                Preferences().SetString(std::to_string(key), ValueAfter(purchases));
            Platform::Files().Write("Data/items", ItemsAfter(purchases));
            RunFrames();
            // Set only after the frame has committed, so it never runs ahead of the disk. A kill
            // just before this line leaves the store one purchase further than the counter says.
            committed = purchases;
        }
    }
};

TEST_F(KilledWriterTest, AlwaysReopensToAWholeCommittedState) {
    // A shared mapping stays common to both processes after fork, whereas an ordinary variable
    // would be copied and the parent would never see the child's progress.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& committed = *new (shared) std::atomic<int>(0);
    // A fixed seed gives the same series of delays in each run.
    std::mt19937 chance(1);

    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // Closes the store before the fork, since an open SQLite connection must not be carried
        // into a child process.
        RestartEngine();
        // Rounds that wait do so until the counter leaves this value, for at most 50,000 pauses of
        // 200 microseconds, about ten seconds. Round 0 is one of them, so the first round that may
        // catch the opening finds a store with purchases in it.
        const int before = committed;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            WriteForever(committed);
        // Most kills wait until it is writing, however busy the machine is; the others may catch it opening the store.
        for (int wait = 0; round % 4 != 3 && committed == before && wait < 50'000; ++wait)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Adds up to 7,999 microseconds, so that the kills fall on different points of a commit.
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 8000));
        kill(writer, SIGKILL);
        int status = 0;
        // Waits until the child is gone, and with it its locks, before the parent opens the same
        // folder.
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Start();
        const int purchases = Preferences().GetInt("purchases");
        // Greater is allowed, because the kill may fall between the commit and the update of the
        // counter. Smaller would mean that a finished commit was lost.
        ASSERT_GE(purchases, committed);
        for (int key = 0; key < kKeys; ++key)
            ASSERT_TRUE(Preferences().GetString(std::to_string(key)) == ValueAfter(purchases));
        // The item comes with its price.
        ASSERT_TRUE(Platform::Files().Read("Data/items") == ItemsAfter(purchases));
    }
    // Three rounds in four wait for a new purchase, which makes 150 of the 200. A lower count
    // means that some of them ran out of time and tested less than intended.
    EXPECT_GE(committed, 150);
    munmap(shared, sizeof committed);
}

} // namespace
} // namespace plink
