#include "bench/BenchGame.h"
#include "engine/ui/ScrollView.h"
#include "hud/PlayerUIManager.h"
#include "menus/troops/UI_Troops.h"

#include <benchmark/benchmark.h>

namespace plink {
namespace {

// A whole frame of the game, stepped and listed for drawing, on the tallest screen with every troop in the list. The
// list runs up and down by that many units a frame; at 2000, far beyond any fling, every bar changes in every frame.
void FrameOfFlingingTheTroops(benchmark::State& state) {
    BenchGame game;
    game.Play("size 1080x2400\n skip-tutorial\n tap MenuArrow\n tap TabTroops");

    UI_Troops& troops = *PlayerUIManager::Instance()->m_UITroop;
    troops.PopulateTroop({});
    ScrollView& view = *troops.m_List->m_ScrollRect;
    const float step = float(state.range(0)) / view.m_Content->Size().y;
    float travelled = 0.0f;
    for (auto _ : state) {
        travelled = std::fmod(travelled + step, 2.0f);
        view.SetVerticalPosition(std::abs(1.0f - travelled));
        game.Frame();
    }
    state.counters["rows"] = double(troops.FilteredList().size());
}

BENCHMARK(FrameOfFlingingTheTroops)->ArgName("speed")->Arg(0)->Arg(300)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace plink
