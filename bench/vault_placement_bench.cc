// Placing the shipped maps on a level: a minivault on an open level, and a floating level vault
// with the level built round it and its staircases.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_def.h"
#include "leveldesign/map_registry.h"
#include "levelgen/builder_state.h"
#include "levelgen/vault_builder.h"
#include "options/option_values.h"

namespace {

// The shipped maps read once into a cache of the run's own.
class shipped_maps {
public:
    shipped_maps()
        : old(current_options.save_dir),
          dir(std::filesystem::temp_directory_path().string() + "/quarn_vault_bench_" + std::to_string(getpid()) +
              "/") {
        std::filesystem::create_directories(dir);
        current_options.save_dir = dir;
        reset_map_registry();
        reset_level_design_lua();
        init_dungeon_lua();
        load_all_level_maps();
    }
    ~shipped_maps() {
        reset_map_registry();
        current_options.save_dir = old;
        std::filesystem::remove_all(dir);
    }
    // The first map of the kind, -1 when none is shipped.
    static int first(bool minivault) {
        for (int i = 0; i < map_count(); ++i)
            if (map_list[i].is_minivault() == minivault && (minivault || map_list[i].orient == MAP_FLOAT))
                return i;
        return -1;
    }

private:
    std::string old;
    std::string dir;
};

void open_level() {
    reset_level();
    for (int x = 10; x < 102; ++x)
        for (int y = 10; y < 102; ++y)
            current_level.feature_grid[x][y] = feat::floor;
}

// Each run places the map this many times, one an iteration, on the seeds from 1 on.
constexpr int levels_per_run = 100;

// Each iteration places the map on a fresh level (laid out untimed) on the next seed.
template <typename Lay, typename Place>
void bench_placement(benchmark::State& state, bool minivault, Lay lay, Place place) {
    const shipped_maps maps;
    const int map_index = shipped_maps::first(minivault);
    if (map_index < 0) {
        state.SkipWithError("no such map is shipped");
        return;
    }
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        lay();
        seed_rng(seed++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(place(map_index));
    }
    state.SetLabel(map_list[map_index].name + ", per level");
    reset_level();
}

void minivault_on_open_level(benchmark::State& state) {
    bench_placement(state, true, open_level,
                    [](int map) { return build_minivaults(5, map, true, false, false, {0, 0}); });
}

void floating_vault_with_level_round_it(benchmark::State& state) {
    bench_placement(state, false, reset_level,
                    [](int map) { return build_vaults(5, map, -1, false, true, true, false, false, {-1, -1}); });
}

}  // namespace

BENCHMARK(minivault_on_open_level)->Iterations(levels_per_run)->Unit(benchmark::kMicrosecond);
// Repeated like the whole levels it is compared with, so its median and theirs sample the same
// phases of the host.
BENCHMARK(floating_vault_with_level_round_it)
    ->Iterations(levels_per_run)
    ->Repetitions(8)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
