/*
 * Measures an engine step with a thousand walkers of four objects, each with its own Animator but
 * all sharing one clip.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace plink {
namespace {

// The last key of each track repeats the first, so the loop closes without a jump. The body rises
// twice in 0.6 s, at 0.15 and 0.45.
constexpr const char* kWalk = R"(loop 0.6
move body 0:0 0.15:0,0.02,0 0.3:0 0.45:0,0.02,0 0.6:0
turn leg_l 0:30,0,0 0.3:-30,0,0 0.6:30,0,0
turn leg_r 0:-30,0,0 0.3:30,0,0 0.6:-30,0,0
)";

void StepAThousandWalkers(benchmark::State& state) {
    Engine engine;
    const auto walk = std::make_shared<const AnimationClip>(*AnimationClip::Parse("walk", kWalk, "walk"));
    for (int i = 0; i < 1000; ++i) {
        SceneObject& model = Scenes::ActiveRoot().AddChild("Walker");
        SceneObject& body = model.AddChild("body");
        body.AddChild("leg_l");
        body.AddChild("leg_r");
        auto& animator = model.Add<Animator>();
        animator.AddState("Idle");
        animator.AddState("Walk", walk);
        animator.AddState("Death");
        animator.AddTransition("Idle", "Walk").IfAbove("Walking", 0.1f).Fade(0.2f);
        animator.AddTransition("Walk", "Idle").IfBelow("Walking", 0.1f).Fade(0.2f);
        animator.AddTransition(Animator::kAnyState, "Death").OnTrigger("Die");
        // 1.0 is above the 0.1 threshold, so Idle may pass to Walk but not back. No step runs
        // before the timed loop, so the fade is timed too.
        animator.SetFloat("Walking", 1.0f);
    }
    for (auto _ : state)
        engine.Step(1.0f / 30.0f);
}
BENCHMARK(StepAThousandWalkers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace plink
