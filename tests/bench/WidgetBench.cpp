/*
 * Times one frame with three hundred widgets on a canvas: an iteration steps the engine by a
 * thirtieth of a second and refills a draw list that is kept from frame to frame. The three
 * captures share one body and differ in whether one label changes, nothing changes or the rows are
 * inactive.
 */
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/kit/Kit.h"

#include <benchmark/benchmark.h>

namespace plink {
namespace {

using namespace kit;

// Fifty rows of six widgets, all on the screen. Returns a label of one of them.
Text& AddRows(Canvas& canvas) {
    Widget& grid = AddGroup({canvas, "Grid"}, Layout::Grid({530, 72}, 4));
    Text* name = nullptr;
    for (int i = 0; i < 50; ++i) {
        Image& row = AddListRow({grid, "Row"});
        AddIcon({row, "Icon", At::Left(48)}, kGemIcon);
        name = &AddLabel({row, "Name"}, kCaption.Left(), "Bubble Tea Stall");
        AddButton({row, "Buy", At::Center(180, 72)}, ButtonColor::Gold, "12.5K");
    }
    return *name;
}

enum class Activity { Still, Counting, Hidden };

void FrameOf300Widgets(benchmark::State& state, Activity activity) {
    Engine engine;
    Canvas& canvas = AddCanvas(Scenes::ActiveRoot(), "Canvas", 0);
    Text& counter = AddRows(canvas);
    // The grid is the only thing AddRows puts directly under the canvas, so child 0 holds the rows
    // and the canvas itself stays active.
    canvas.Owner().Child(0).SetActive(activity != Activity::Hidden);
    DrawList list;
    int count = 0;
    for (auto _ : state) {
        // The count grows, so no iteration sets the text that is already there.
        if (activity == Activity::Counting)
            counter.SetText(std::to_string(++count));
        engine.Step(1.0f / 30.0f);
        FillDrawList(list);
    }
    state.counters["widgets"] = double(ListVisibleWidgets().size());
    state.counters["draw calls"] = list.DrawCalls();
}

BENCHMARK_CAPTURE(FrameOf300Widgets, Still, Activity::Still)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf300Widgets, Counting, Activity::Counting)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameOf300Widgets, Hidden, Activity::Hidden)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace plink
