/*
 * Plays the game for the benchmarks through a Driver, which runs the script commands and steps the
 * frames, and fills the draw list anew after each measured frame. The error sink, the clock and
 * the random seed are set before the driver exists, so its start already runs under them.
 */
#include "bench/BenchGame.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/startup/SceneNames.h"
#include "foundation/text/Strings.h"
#include "player_data/account/UserAccountManager.h"

#include <fmt/format.h>

namespace plink {

BenchGame::BenchGame() {
    m_PreviousSink = Log::SetSink([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            Log::Fatal(message);
    });
    Clock::Simulate(Driver::kStartUnixSeconds);
    Random::Seed(1);
    m_Driver.emplace(m_Engine, Deployment{.dataFolder = m_Folder / "data", .cloudFolder = m_Folder / "cloud"},
                     m_Printed);
    Play("raids off");
}

BenchGame::~BenchGame() {
    // The driver goes first, while the constructor's sink is still in place, so an error logged
    // during its shutdown still ends the program.
    m_Driver.reset();
    Log::SetSink(m_PreviousSink);
}

void BenchGame::Play(std::string_view script) {
    for (const std::string_view line : Strings::SplitViews(script, "\n"))
        if (const auto failure = m_Driver->Run(line))
            Log::Fatal(fmt::format("{}: {}", Strings::Trim(line), *failure));
}

void BenchGame::FillIsland(int hqLevel) {
    constexpr int kFacilityLevel = 500;
    Play(fmt::format("skip-tutorial\n give hq {}", hqLevel));
    UserAccountManager& account = *UserAccountManager::Instance();
    for (int facility = 0; facility < std::ssize(account.m_UserData.m_AllFacilityData); ++facility)
        account.SetFacilityLevel(kFacilityLevel, facility);
    Play("fill-island\n fill-troops 40\n expect passive_rate > 0");
}

void BenchGame::AwaitIsland() {
    m_Driver->RunUntil([] { return Scenes::IsLoaded(kMainSceneName) && !Scenes::IsLoaded(kLoadingSceneName); },
                       "the island");
}

void BenchGame::Frame() {
    m_Driver->RunFrames(1);
    FillDrawList(m_Drawn);
}

void BenchGame::TappingFrame() {
    // 30 / 10 gives 3 frames a tap: down in phase 0, up in phase 1, nothing in phase 2. Below 20
    // frames a second phase 1 would never come. Stopping after 300 frames leaves the finger up,
    // after 301 down.
    constexpr int kFramesPerTap = kFramesPerSecond / 10;
    const Vec2 hq = Screen::Size() * 0.5f;
    const int phase = m_TappingFrames++ % kFramesPerTap;
    if (phase == 0)
        InputFeed::TouchDown(0, hq);
    else if (phase == 1)
        InputFeed::TouchUp(0, hq);
    Frame();
}

} // namespace plink
