// The player's line of sight in open, cave and pillared levels, beside a bare walk over the
// same ray cells, which bounds what any sight pass over the ray set can cost, and the ratio.
#include <benchmark/benchmark.h>

#include <memory>

#include "beside_baseline.h"
#include "core/random.h"
#include "view/line_of_sight.h"
#include "view/ray_set.h"

namespace {

constexpr dungeon_feature_type rock_wall{1};
constexpr dungeon_feature_type floor_feature{67};

enum level_kind { open_level, cave_level, pillar_level };
constexpr const char* level_names[] = {"open floor", "caves", "pillars"};

std::unique_ptr<feature_grid_type> make_level(level_kind kind) {
    auto grid = std::make_unique<feature_grid_type>();
    grid->init(floor_feature);
    rng_state_guard guard;
    seed_rng(20);
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const bool wall = kind == cave_level ? random2(100) < 40 : kind == pillar_level && x % 3 == 0 && y % 3 == 0;
            if (wall)
                (*grid)[x][y] = rock_wall;
        }
    (*grid)[55][55] = floor_feature;
    return grid;
}

// Reads the feature of every ray cell in all six sextants once, with no blocking at all.
unsigned walk_every_ray_cell(const feature_grid_type& grid) {
    unsigned sum = 0;
    for (int sextant = 0; sextant < 6; ++sextant)
        for (const hex_vec& v : ray_cells)
            sum += static_cast<unsigned>(grid(level_centre + v.rotated(sextant)));
    return sum;
}

void line_of_sight(benchmark::State& state) {
    const auto grid = make_level(static_cast<level_kind>(state.range(0)));
    precompute_rays();
    sight_window window;
    time_beside_baseline(
        state,
        [&] {
            calc_line_of_sight(window, *grid, level_centre);
            benchmark::DoNotOptimize(window);
        },
        [&] { benchmark::DoNotOptimize(walk_every_ray_cell(*grid)); });
    int seen = 0;
    for (int x = 0; x < view_window_size; ++x)
        for (int y = 0; y < view_window_size; ++y)
            seen += window[x][y] != 0;
    state.counters["cells_seen"] = seen;
    state.SetLabel(level_names[state.range(0)]);
}
BENCHMARK(line_of_sight)
    ->ArgName("level")
    ->Arg(open_level)
    ->Arg(cave_level)
    ->Arg(pillar_level)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The baseline alone.
void bare_ray_walk(benchmark::State& state) {
    const auto grid = make_level(static_cast<level_kind>(state.range(0)));
    precompute_rays();
    for (auto _ : state)
        benchmark::DoNotOptimize(walk_every_ray_cell(*grid));
    state.counters["cells_read_per_walk"] = static_cast<double>(6 * ray_cells.size());
    state.SetLabel(level_names[state.range(0)]);
}
BENCHMARK(bare_ray_walk)
    ->ArgName("level")
    ->Arg(open_level)
    ->Arg(cave_level)
    ->Arg(pillar_level)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
