#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveFiles.h"

#include <benchmark/benchmark.h>

namespace plink {
namespace {

constexpr int kStoredKeys = 600;

// An island of this many buildings and troops, about 4 KB in each of the two item files.
constexpr int kItemsOfAKind = 100;

// A frame that changes that many of a whole save's keys, on the real disk, and with the second argument 1 both item
// files too, as a purchase does. With 20 keys and no item it may take at most 1 ms; a purchase pays for the files'
// syncs, and for waiting until the commit that holds their digests is on the disk.
void FrameThatChangesKeys(benchmark::State& state) {
    std::string folder = std::filesystem::temp_directory_path() / "plink-bench-XXXXXX";
    if (!mkdtemp(folder.data()))
        return state.SkipWithError("Cannot make a folder");
    {
        Engine engine;
        if (const auto problem = Platform::Start({.dataFolder = folder, .cloudFolder = folder}))
            return state.SkipWithError(problem->detail.c_str());
        PreferenceStore& preferences = Platform::Preferences();
        std::vector<std::string> keys;
        for (int key = 0; key < kStoredKeys; ++key)
            preferences.SetInt(keys.emplace_back(fmt::format("{:03}_ACHIEVEMENTPROGRESS", key)), 0);
        std::string items;
        for (int item = 0; item < kItemsOfAKind; ++item)
            items += fmt::format("BUILD_TIKO_BARRACKS_ALL_{:02}_1STAR ", item % 100);
        engine.Step(0.0f);

        int value = 0;
        const int64_t changes = state.range(0);
        const bool isChangingItems = state.range(1) != 0;
        for (auto _ : state) {
            for (int64_t change = 0; change < changes; ++change)
                preferences.SetInt(keys[change * kStoredKeys / changes], ++value);
            if (isChangingItems) {
                Platform::Files().Write("Data/building.dat", items + std::to_string(value));
                Platform::Files().Write("Data/troop.dat", items + std::to_string(value));
            }
            engine.Step(0.0f);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(FrameThatChangesKeys)
    ->Args({0, 0})
    ->Args({20, 0})
    ->Args({20, 1})
    ->ArgNames({"keys", "items"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
} // namespace plink
