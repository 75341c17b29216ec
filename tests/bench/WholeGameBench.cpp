#include "bench/BenchGame.h"
#include "bench/Memory.h"
#include "engine/scene/Scenes.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/startup/SceneNames.h"
#include "player_data/account/UserAccountManager.h"
#include "world/raids/RareEventManager.h"
#include "world/raids/RareSpawnScript.h"

#include <benchmark/benchmark.h>

namespace plink {
namespace {

constexpr int kEarlyHQ = 50;
constexpr int kLateHQ = 5000;
constexpr int kFramesPerMinute = 60 * BenchGame::kFramesPerSecond;
// The pirates leave after a minute.
constexpr int kRaidFrames = 50 * BenchGame::kFramesPerSecond;

UserData& Player() {
    return UserAccountManager::Instance()->m_UserData;
}

// With ships that the towers cannot bring down.
void StartLastingRaid(BenchGame& game) {
    game.Play("raids now\n tap-while Dialogue\n wait-for Countdown");
    for (const Handle<RareSpawnScript>& ship : RareEventManager::Instance()->m_PiratesList)
        ship->m_TapsRequired = std::numeric_limits<float>::max();
}

void ReloadIsland(BenchGame& game) {
    Global_TransitionManager::Instance()->LoadLoadingScene();
    while (!Scenes::IsLoaded(kLoadingSceneName))
        game.Frame();
    game.AwaitIsland();
    game.Frame();
}

// Every plot built, 40 troops, a raid and ten taps a second: at most 2 ms, 150 draw calls and 150,000 triangles, and at
// HQ 5,000 at most 1.2 times the time at HQ 50. The counters are those of the fullest frame.
void FullIslandFrame(benchmark::State& state) {
    BenchGame game;
    game.FillIsland(int(state.range(0)));
    StartLastingRaid(game);
    game.Frame();
    int drawCalls = 0, triangles = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game.TappingFrame();
        state.PauseTiming();
        drawCalls = std::max(drawCalls, game.Drawn().DrawCalls());
        triangles = std::max(triangles, game.Drawn().Triangles());
        state.ResumeTiming();
    }
    game.Play("see Countdown\n expect panels \"\"");
    state.counters["draw_calls"] = drawCalls;
    state.counters["triangles"] = triangles;
    state.counters["pirates"] = double(RareEventManager::Instance()->m_PiratesList.size());
}
BENCHMARK(FullIslandFrame)
    ->ArgName("hq")
    ->Arg(kEarlyHQ)
    ->Arg(kLateHQ)
    ->Iterations(kRaidFrames)
    ->Unit(benchmark::kMillisecond);

// A new player's island without input: at most 0.3 ms, and no allocation in a frame that pays nothing.
void IdleFrame(benchmark::State& state) {
    BenchGame game;
    game.Play("skip-tutorial");
    // The lists that frames reuse grow to their size first.
    for (int frame = 0; frame < kFramesPerMinute; ++frame)
        game.Frame();
    std::int64_t allocations = 0, allocatingFrames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const PlinkNumber rudar = Player().m_Rudar;
        const std::int64_t before = Memory::Allocations();
        game.Frame();
        const std::int64_t made = Memory::Allocations() - before;
        if (made > 0 && Player().m_Rudar == rudar) {
            allocations += made;
            ++allocatingFrames;
        }
    }
    state.counters["allocations"] = double(allocations);
    state.counters["allocating_frames"] = double(allocatingFrames);
}
BENCHMARK(IdleFrame)->Iterations(kFramesPerMinute)->Unit(benchmark::kMillisecond);

// From a new engine to the first picture of a playable full island: at most 1 s of work, on all threads together.
void Startup(benchmark::State& state) {
    BenchGame game;
    game.FillIsland(kLateHQ);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.Play("quit");
        state.ResumeTiming();
        game.Play("restart");
        game.AwaitIsland();
        game.Frame();
    }
}
BENCHMARK(Startup)->Iterations(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Runs the work once unmeasured, and then for each iteration. The process stays under 150 MB and its heap does not
// grow. Caches fill as things show for the first time, so a leak is what still grows in the second half.
void WatchMemory(benchmark::State& state, const std::function<void()>& work) {
    work();
    const double before = Memory::HeapKilobytes();
    double halfway = before;
    benchmark::IterationCount done = 0;
    for ([[maybe_unused]] auto iteration : state) {
        work();
        if (++done == state.max_iterations / 2)
            halfway = Memory::HeapKilobytes();
    }
    const double after = Memory::HeapKilobytes();
    state.counters["heap_growth_kb"] = after - before;
    state.counters["second_half_kb"] = after - halfway;
    state.counters["peak_resident_mb"] = Memory::PeakResidentMegabytes();
}

// From the full island through the loading screen and back: at most 0.5 s.
void Reload(benchmark::State& state) {
    BenchGame game;
    game.FillIsland(kLateHQ);
    WatchMemory(state, [&] { ReloadIsland(game); });
}
BENCHMARK(Reload)->Iterations(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Reload)->Name("LongRun/Reload")->Iterations(100)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The full island with raids as they come: ten seconds of tapping, and fifty of earning by itself.
void PlayedMinute(benchmark::State& state) {
    constexpr int kTappingFrames = 10 * BenchGame::kFramesPerSecond;
    BenchGame game;
    game.FillIsland(kLateHQ);
    game.Play("raids on");
    WatchMemory(state, [&] {
        for (int frame = 0; frame < kTappingFrames; ++frame)
            game.TappingFrame();
        game.Play("wait 50\n tap-while Dialogue\n tap-while Cancel");
    });
}
BENCHMARK(PlayedMinute)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayedMinute)->Name("LongRun/PlayedHour")->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayedMinute)->Name("LongRun/PlayedEightHours")->Iterations(8 * 60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace plink
