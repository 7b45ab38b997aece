// The cost of the game's draws beside a bare draw of the same engine.
#include "core/random.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void bm_random_int(benchmark::State& state) {
    seed_rng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random_int());
}
BENCHMARK(bm_random_int);

void bm_random2(benchmark::State& state) {
    seed_rng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random2(100));
}
BENCHMARK(bm_random2);

// The divisor unknown to the compiler, as with most callers.
void bm_random2_varying(benchmark::State& state) {
    seed_rng(1);
    int n = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(random2(n));
        n = n < 1000 ? n + 1 : 2;
    }
}
BENCHMARK(bm_random2_varying);

void bm_std_mt19937(benchmark::State& state) {
    std::mt19937 engine(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine());
}
BENCHMARK(bm_std_mt19937);

void bm_dice_roll_sum(benchmark::State& state) {
    seed_rng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(dice_roll_sum(3, 6));
}
BENCHMARK(bm_dice_roll_sum);

} // namespace
