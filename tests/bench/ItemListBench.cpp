#include "app/driver/Driver.h"
#include "app/driver/ScratchFolder.h"
#include "engine/render/DrawList.h"
#include "engine/ui/ScrollView.h"
#include "hud/PlayerUIManager.h"
#include "menus/troops/UI_Troops.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace plink {
namespace {

// A whole frame of the game, stepped and listed for drawing, on the tallest screen with every troop in the list. The
// list runs up and down by that many units a frame; at 2000, far beyond any fling, every bar changes in every frame.
void FrameOfFlingingTheTroops(benchmark::State& state) {
    const ScratchFolder folder;
    std::optional<Engine> engine;
    std::ostringstream printed;
    Driver driver(engine, {.dataFolder = folder / "data", .cloudFolder = folder / "cloud"}, printed);
    for (const char* line : {"size 1080x2400", "raids off", "skip-tutorial", "tap MenuArrow", "tap TabTroops"})
        if (const auto failure = driver.Run(line))
            return state.SkipWithError(failure->c_str());

    UI_Troops& troops = *PlayerUIManager::Instance()->m_UITroop;
    troops.PopulateTroop({});
    ScrollView& view = *troops.m_List->m_ScrollRect;
    const float step = float(state.range(0)) / view.m_Content->Size().y;
    float travelled = 0.0f;
    DrawList list;
    for (auto _ : state) {
        travelled = std::fmod(travelled + step, 2.0f);
        view.SetVerticalPosition(std::abs(1.0f - travelled));
        driver.RunFrames(1);
        FillDrawList(list);
    }
    state.counters["rows"] = double(troops.FilteredList().size());
}

BENCHMARK(FrameOfFlingingTheTroops)->ArgName("speed")->Arg(0)->Arg(300)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace plink
