#include "engine/Engine.h"
#include "engine/ui/kit/Kit.h"
#include "engine/ui/text/TextBlock.h"

#include <benchmark/benchmark.h>

namespace plink {
namespace {

// A label whose text changes, as a quest row's does when its goal moves on: the text is read again, its breaks found
// and its lines fitted to the row, in each script that breaks by other rules. Budget: 10 us a text.
void SetAndFitAText(benchmark::State& state, std::string_view text) {
    Engine engine;
    TextBlock block;
    const TextStyle style = kit::kHeading.Sized(32).Left();
    for (auto _ : state) {
        block.SetText(text, false, style);
        block.Fit(Vec2(420.0f, 200.0f));
        benchmark::DoNotOptimize(block.Lines().data());
    }
    state.counters["lines"] = double(block.Lines().size());
}

BENCHMARK_CAPTURE(SetAndFitAText, English, "Defend against 1.000K pirate attacks and collect the loot")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetAndFitAText, Japanese, "毎日クエストをクリアして豪華報酬をゲット！1タップ1.000Kルダーを達成する")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetAndFitAText, Chinese, "每天完成一个任务，赢取大奖！每次点击达到1.000K鲁达币")
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace plink
