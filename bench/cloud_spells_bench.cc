// A patch of 20 clouds spread over open floor, as a big cloud spell or a burst bolt makes it.
// The patch's clouds are deleted again inside the loop (a walk of the 180 slots), so that each
// patch spreads afresh.
#include <benchmark/benchmark.h>

#include "core/global_resets.h"
#include "core/random.h"
#include "magic/cloud_spreading.h"
#include "rates.h"
#include "world/cloud.h"
#include "world/level_state.h"

namespace {

constexpr int patch_cells = 20;

void spread_cloud_of_20_cells(benchmark::State& state) {
    seed_rng(67);
    current_level.feature_grid.init(dungeon_feature_type{67});
    clear_all_clouds();
    for (auto _ : state) {
        spread_cloud(CLOUD_POISON_GASES, 0, 55, 55, 60, patch_cells);
        benchmark::DoNotOptimize(current_level.cloud_count);
        for (int slot = 0; slot < MAX_CLOUDS; ++slot)
            if (current_level.cloud_table[slot].type != CLOUD_NONE)
                delete_cloud(slot);
    }
    show_rate(state, "patches", static_cast<double>(state.iterations()));
    reset_all_globals();
}
BENCHMARK(spread_cloud_of_20_cells)->Unit(benchmark::kMicrosecond);

}  // namespace
