#include "bench/Memory.h"
#include "foundation/numbers/PlinkNumber.h"

#include <benchmark/benchmark.h>

namespace plink {
namespace {

// What income does all the time: scale a rate, add it to the balance and hold that against a price, on numbers of
// sixty digits. Budget: 150 ns, and not one allocation.
void BigNumberScaleAddCompare(benchmark::State& state) {
    PlinkNumber rate("123.456.789.012.345.678.901.234.567.890", 30);
    PlinkNumber balance("987.654.321.098.765.432.109.876.543.210", 30);
    PlinkNumber price("1.419.753.082.641.975.308.264.197.530", 33);
    const std::int64_t before = Memory::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rate);
        benchmark::DoNotOptimize(balance);
        benchmark::DoNotOptimize(price);
        benchmark::DoNotOptimize(balance + rate * 3.5f >= price);
    }
    const std::int64_t allocations = Memory::Allocations() - before;
    state.counters["allocations"] = double(allocations);
    if (allocations != 0)
        state.SkipWithError("the arithmetic allocated");
}
BENCHMARK(BigNumberScaleAddCompare);

static_assert(std::is_trivially_copyable_v<PlinkNumber>, "A big number owns no heap memory");

} // namespace
} // namespace plink
