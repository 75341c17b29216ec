/*
 * Measures the engine without the game, on a made-up scene of animated walkers under a canvas full
 * of cards. Two benchmarks time a step together with the listing of what it shows, once with the
 * crowd visible and once with it hidden. The third prepares one draw list and times only the
 * drawing of it. In each of them the Engine is made before the scene, which is built into it.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Models.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/kit/Kit.h"

#include <benchmark/benchmark.h>

namespace plink {
namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr int kWalkers = 1000;
constexpr int kWalkersPerRow = 25;
constexpr int kCards = 100;
constexpr int kCardsPerRow = 5;

void AddWalkers(SceneObject& root, int count) {
    constexpr std::array kModels{"samples/scout", "samples/beast", "samples/drone"};
    const auto walk = std::make_shared<AnimationClip>("Walk", 0.6f);
    walk->Loop()
        .Move("body", {{0.0f, Vec3(0.0f)}, {0.3f, kUp * 0.03f}, {0.6f, Vec3(0.0f)}})
        .Turn("head", {{0.0f, kUp * -20.0f}, {0.3f, kUp * 20.0f}, {0.6f, kUp * -20.0f}});
    for (int i = 0; i < count; ++i) {
        SceneObject& walker = root.AddChild("Walker");
        // Integer division sets the rows: walker 26 is in column 1 of row 1, so it stands at (1 -
        // 12) * 0.5 = -5.5 across and (1 - 20) * 0.5 = -9.5 in depth. The 1000 walkers fill 40
        // rows, and the 20 centres them.
        walker.SetLocalPosition(Vec3(i % kWalkersPerRow - kWalkersPerRow / 2, 0, i / kWalkersPerRow - 20) * 0.5f);
        // Three models and five levels share no factor, so all 15 pairs occur before the first one
        // comes again.
        Models::AddTo(walker, kModels[i % kModels.size()], {.level = 1 + i % 5});
        walker.Add<Animator>().AddState("Walk", walk);
    }
}

// Three widgets each.
void AddCards(SceneObject& root) {
    Canvas& canvas = kit::AddCanvas(root, "Canvas", 0);
    const Vec2 grid(kCardsPerRow, kCards / kCardsPerRow);
    for (int i = 0; i < kCards; ++i) {
        // Card 7 gets cell (2, 1) of a 5 by 20 grid and so spans 0.4 to 0.6 across and 0.05 to 0.1
        // down the other axis. kCards must stay a multiple of kCardsPerRow, or the last row falls
        // outside the canvas.
        const Vec2 cell(i % kCardsPerRow, i / kCardsPerRow);
        Image& card = kit::AddCard({canvas, "Card", At::Between(cell / grid, (cell + 1.0f) / grid)});
        kit::AddIcon({card, "Icon", At::Left(80)}, "kit/icon_rudar");
        kit::AddLabel({card, "Amount", At::Right(130)}, kit::kBody, std::to_string(1000 + i));
    }
}

// Returns the crowd alone, so a caller can hide walkers and cards together while the camera stays
// active.
SceneObject& BuildScene(int walkers) {
    Instantiate("Camera", [](SceneObject& root) {
        root.Add<Camera>();
        root.SetPosition({0.0f, 20.0f, -20.0f});
        root.LookAt(Vec3(0.0f));
    });
    return Instantiate("Crowd", [&](SceneObject& root) {
        AddWalkers(root, walkers);
        AddCards(root);
    });
}

void RunFrames(benchmark::State& state, Engine& engine) {
    DrawList list;
    const auto frame = [&] {
        engine.Step(kFrameSeconds);
        FillDrawList(list);
    };
    // The first frame lays out and shapes the texts.
    frame();
    for ([[maybe_unused]] auto iteration : state)
        frame();
    state.counters["models"] = double(list.Instances().size());
    state.counters["draw_calls"] = list.DrawCalls();
    state.counters["triangles"] = list.Triangles();
}

// A thousand animated models and three hundred widgets: at most 1.5 ms and 60 draw calls.
void EngineFrame(benchmark::State& state) {
    Engine engine;
    BuildScene(kWalkers);
    RunFrames(state, engine);
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);

// The same, hidden: next to nothing.
void HiddenEngineFrame(benchmark::State& state) {
    Engine engine;
    BuildScene(kWalkers).SetActive(false);
    RunFrames(state, engine);
}
BENCHMARK(HiddenEngineFrame)->Unit(benchmark::kMillisecond);

// What the graphics driver takes for about as many triangles as the fullest island has, at a desktop window's size.
void DrawFrame(benchmark::State& state) {
    Engine engine({540.0f, 960.0f});
    BuildScene(kWalkers / 5);
    engine.Step(kFrameSeconds);
    DrawList list;
    FillDrawList(list);
    // A first drawing outside the timed loop keeps the cost of first use out of the result.
    Renderer::DrawToBitmap(list);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(Renderer::DrawToBitmap(list));
    state.counters["triangles"] = list.Triangles();
}
// Wall time also counts work on other threads and waiting, which the CPU time of this thread would
// leave out.
BENCHMARK(DrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace plink
