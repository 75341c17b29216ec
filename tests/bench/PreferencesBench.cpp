#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>

namespace plink {
namespace {

constexpr int kStoredKeys = 600;

// A frame that changes that many of a whole save's keys, on the real disk. With 20 it may take at most 1 ms.
void FrameThatChangesKeys(benchmark::State& state) {
    std::string folder = std::filesystem::temp_directory_path() / "plink-bench-XXXXXX";
    if (!mkdtemp(folder.data()))
        return state.SkipWithError("Cannot make a folder");
    {
        Engine engine;
        if (const auto problem = Platform::Start({.dataFolder = folder, .cloudFolder = folder}))
            return state.SkipWithError(problem->c_str());
        PreferenceStore& preferences = Platform::Preferences();
        std::vector<std::string> keys;
        for (int key = 0; key < kStoredKeys; ++key)
            preferences.SetInt(keys.emplace_back(fmt::format("{:03}_ACHIEVEMENTPROGRESS", key)), 0);
        engine.Step(0.0f);

        int value = 0;
        const int64_t changes = state.range(0);
        for (auto _ : state) {
            for (int64_t change = 0; change < changes; ++change)
                preferences.SetInt(keys[change * kStoredKeys / changes], ++value);
            engine.Step(0.0f);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(FrameThatChangesKeys)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace plink
