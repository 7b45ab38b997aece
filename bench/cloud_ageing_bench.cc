// One world turn's ageing of a full table of 180 clouds of every type on open floor, smoke and
// steam among them trying to spread into the full table.
#include <benchmark/benchmark.h>

#include "core/global_resets.h"
#include "core/random.h"
#include "rates.h"
#include "world/cloud.h"
#include "world/level_state.h"

namespace {

// Long enough that no cloud fades during the run, so every turn ages all 180.
constexpr int lasting_decay = 1 << 30;

void fill_cloud_table() {
    current_level.feature_grid.init(dungeon_feature_type{67});
    clear_all_clouds();
    for (int slot = 0; slot < MAX_CLOUDS; ++slot)
        create_cloud(slot, 1 + slot % 11, 20 + slot % 15 * 4, 20 + slot / 15 * 4, lasting_decay, slot % 3);
}

void age_clouds_with_180_clouds(benchmark::State& state) {
    seed_rng(54);
    fill_cloud_table();
    for (auto _ : state)
        age_clouds(10, false);
    benchmark::DoNotOptimize(current_level.cloud_table[0].decay);
    show_rate(state, "clouds", static_cast<double>(state.iterations()) * MAX_CLOUDS);
    state.counters["clouds_in_use"] = current_level.cloud_count;
    reset_all_globals();
}
BENCHMARK(age_clouds_with_180_clouds)->Unit(benchmark::kMicrosecond);

}  // namespace
