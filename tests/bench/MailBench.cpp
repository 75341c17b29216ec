#include "app/driver/Shown.h"
#include "bench/BenchGame.h"
#include "foundation/time/TimeUtility.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "services/mail/MailObject.h"
#include "support/Objects.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace plink {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Frames of the game after the press: enough for the list to empty, the screen to settle and the cloud's list to be
// rewritten.
constexpr int kFramesAfterPress = 30;

void PostInbox(int mails) {
    const std::string uid = UserAccountManager::Instance()->m_UserData.m_UniqueUserID;
    const int expiry = TimeUtility::GetCurrentTimeStampInSeconds() + 86400;
    MailList inbox;
    for (int mail = 0; mail < mails; ++mail) {
        const std::string id = "S" + std::to_string(1'700'000'000 + mail) + "123";
        inbox.push_back({.mailId = id,
                         .recipientId = uid,
                         .rewardType = RewardTypeEnum::GEMS,
                         .rewardAmount = 1,
                         .expiryTimestamp = expiry,
                         .messageId = "MSGID-" + id,
                         .message = "Here's a reward for you."});
    }
    Objects(Platform::Settings().production.admin).Put(Connection::GetServerMailFilename(uid), MailListToJson(inbox));
}

double TimedFrame(BenchGame& game) {
    const auto start = Stopwatch::now();
    game.Frame();
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// Collect All on an inbox of that many mails, from the press to the rewritten cloud list. The budget: 5000 mails take
// at most 15 times what 500 take, and no frame takes more than 100 ms. The longest frame of opening the inbox is told
// beside it.
void CollectAllMails(benchmark::State& state) {
    const int mails = int(state.range(0));
    double longestFrame = 0.0;
    double longestOpeningFrame = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchGame game;
        game.Play("skip-tutorial\n wait 10");
        PostInbox(mails);
        const Vec2 mailButton = Shown::TouchPoint({"Mail"});
        InputFeed::TouchDown(0, mailButton);
        game.Frame();
        InputFeed::TouchUp(0, mailButton);
        while (!Shown::Has({"MailBar"}))
            longestOpeningFrame = std::max(longestOpeningFrame, TimedFrame(game));
        const Vec2 button = Shown::TouchPoint({"CollectAll"});
        state.ResumeTiming();

        for (int frame = 0; frame < kFramesAfterPress; ++frame) {
            if (frame == 0)
                InputFeed::TouchDown(0, button);
            else if (frame == 1)
                InputFeed::TouchUp(0, button);
            longestFrame = std::max(longestFrame, TimedFrame(game));
        }

        state.PauseTiming();
        game.Play(fmt::format("see \"No Mail\"\n expect gems {}", mails));
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["longest_opening_frame_ms"] = longestOpeningFrame;
}

BENCHMARK(CollectAllMails)->ArgName("mails")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace plink
