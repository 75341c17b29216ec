/*
 * Tests the cloud that keeps its objects and database in one SQLite file, cloud.db in the
 * deployment's cloud folder. The first tests share that file between processes or connections, or
 * damage it. The later ones steer requests through m_Sandbox, which can go offline, logs requests
 * and can make a chosen one fail, time out, lose its answer or kill the process.
 */
#include "CloudTest.h"
#include "engine/core/Time.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Sqlite.h"

#include <sys/wait.h>

namespace plink {
namespace {

using ::testing::ElementsAre;
using EmbeddedCloudTest = CloudTest;
using enum CloudFault::Kind;

TEST_F(EmbeddedCloudTest, SeveralProcessesShareOneCloudFromItsCreationOn) {
    constexpr int kProcesses = 4;
    constexpr int kWrites = 25;
    // A SQLite connection must not be carried across a fork, so each child starts its platform
    // only after it has split off.
    RestartEngine();
    for (int process = 0; process < kProcesses; ++process) {
        // The parent gets a process id and goes on to fork the next child, so the children write
        // at the same time. A failed fork also continues here, and shows below as too few keys.
        if (fork() != 0)
            continue;
        // Each child gets a data folder of its own; cloudFolder is left alone and stays common to
        // them.
        m_Deployment.dataFolder /= std::to_string(process);
        Start();
        bool succeeded = SignIn().succeeded;
        for (int write = 0; write < kWrites; ++write)
            succeeded &= Put(fmt::format("{}/{}.txt", process, write), "x").succeeded && Push({"log"}, "1").succeeded;
        // Leaves without running destructors or the test framework's exit code, which belong to
        // the parent. The verdict travels in the exit status.
        _exit(succeeded ? 0 : 1);
    }
    // wait returns -1 once no child is left, which ends the loop.
    for (int status = 0; wait(&status) > 0;)
        EXPECT_EQ(status, 0);

    Start();
    SignIn();
    EXPECT_EQ(List({}).keys.size(), size_t{kProcesses * kWrites});
    // Each push adds one child, such as "key":1, and so one colon: 4 * 25 = 100.
    EXPECT_EQ(std::ranges::count(Read({"log"}).text, ':'), kProcesses * kWrites);
}

TEST_F(EmbeddedCloudTest, OutsideASandboxAnotherProgramsWriteBlocksNoFrame) {
    RestartEngine();
    ASSERT_EQ(Platform::Start(m_Deployment), std::nullopt);
    Put("a.txt", "before");
    Awaited<CloudWrite> write;
    // A second connection holds a write transaction while the request is made. The ten frames must
    // return and leave the answer open; it may come only after the lambda ends.
    Sqlite(m_Deployment.cloudFolder / "cloud.db").Transact([&] {
        Bucket().Put("a.txt", "after", write);
        RunFrames(10);
        EXPECT_FALSE(write.value);
    });
    EXPECT_EQ(Get("a.txt").text, "after");
    EXPECT_TRUE(write.value && write.value->succeeded);
}

TEST_F(EmbeddedCloudTest, ADamagedFileFailsEveryReadAndStaysAsItIs) {
    const std::string garbage(5000, 'x');
    ASSERT_FALSE(ReplaceFile(m_Deployment.cloudFolder / "cloud.db", garbage));
    Start();
    EXPECT_TRUE(Get("a.txt").IsFailed());
    EXPECT_FALSE(Put("a.txt", "x").succeeded);
    // Compared inside EXPECT_TRUE so that a mismatch does not print 5000 characters.
    EXPECT_TRUE(ReadWholeFile(m_Deployment.cloudFolder / "cloud.db") == garbage);
}

TEST_F(EmbeddedCloudTest, ASandboxGetsItsAnswerInTheNextFrameOrFailsWhileOffline) {
    Awaited<CloudRead> read;
    Bucket().Get("a.txt", read);
    RunFrames();
    EXPECT_TRUE(read.value && read.value->IsMissing());

    m_Sandbox.online = false;
    EXPECT_FALSE(Platform::GetDevice().IsInternetReachable());
    EXPECT_TRUE(Get("a.txt").IsFailed());
    EXPECT_FALSE(SignIn().succeeded);
    // The two requests made offline leave no entry in the log.
    EXPECT_THAT(m_Sandbox.cloudRequests, ElementsAre("get a.txt"));
}

TEST_F(EmbeddedCloudTest, AFaultStrikesOnlyItsRequest) {
    struct Case {
        CloudFault::Kind kind;
        double seconds;
        const char* stored;
    };
    Start();
    for (const Case& test : {Case{Fail, 0.0, "old"}, Case{TimeOut, 15.0, "old"}, Case{LoseAnswer, 15.0, "new"}}) {
        m_Sandbox.cloudRequests.clear();
        // Requests count from 1: the first Put is request 1 and succeeds, the second is request 2
        // and meets the fault, and the Get shows which text was kept. LoseAnswer takes as long as
        // TimeOut, yet the new text is stored.
        m_Sandbox.fault = {.request = 2, .kind = test.kind};
        EXPECT_TRUE(Put("a.txt", "old").succeeded);
        const double start = Time::SinceStart();
        EXPECT_FALSE(Put("a.txt", "new").succeeded);
        EXPECT_NEAR(Time::SinceStart() - start, test.seconds, 0.1);
        EXPECT_EQ(Get("a.txt").text, test.stored);
    }
}

TEST_F(EmbeddedCloudTest, AFaultKillsTheProcessBeforeOrAfterItsRequest) {
    // KillBefore has to come first. Both rounds use the same cloud, so an a.txt left by KillAfter
    // would be found in the other round too.
    for (const CloudFault::Kind kind : {KillBefore, KillAfter}) {
        RestartEngine();
        const auto writeAndDie = [&] {
            m_Sandbox.cloudRequests.clear();
            m_Sandbox.fault = {.request = 1, .kind = kind};
            Start();
            Put("a.txt", "x");
        };
        // The lambda runs in a child process, so the fault it sets never reaches the parent's
        // m_Sandbox, and the Start below runs undisturbed.
        EXPECT_EXIT(writeAndDie(), ::testing::KilledBySignal(SIGKILL), "");
        Start();
        EXPECT_EQ(Get("a.txt").IsFound(), kind == KillAfter);
    }
}

} // namespace
} // namespace plink
