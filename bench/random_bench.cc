// The cost of the game's draws beside a bare draw of the same engine.
#include "core/random.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void random_int_draw(benchmark::State& state) {
    seed_rng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random_int());
}
BENCHMARK(random_int_draw);

void random2_of_100(benchmark::State& state) {
    seed_rng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random2(100));
}
BENCHMARK(random2_of_100);

// The divisor unknown to the compiler, as with most callers.
void random2_of_a_varying_bound(benchmark::State& state) {
    seed_rng(1);
    int n = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(random2(n));
        n = n < 1000 ? n + 1 : 2;
    }
}
BENCHMARK(random2_of_a_varying_bound);

void bare_mt19937_draw(benchmark::State& state) {
    std::mt19937 engine(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine());
}
BENCHMARK(bare_mt19937_draw);

void dice_roll_sum_of_3d6(benchmark::State& state) {
    seed_rng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(dice_roll_sum(3, 6));
}
BENCHMARK(dice_roll_sum_of_3d6);

} // namespace
