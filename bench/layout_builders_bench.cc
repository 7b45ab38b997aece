// Each layout builder on its own, from a level of solid rock: the time to lay out one level.
#include <benchmark/benchmark.h>

#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/box_rooms.h"
#include "levelgen/builder_state.h"
#include "levelgen/hex_caves.h"
#include "levelgen/hex_hall_tunnels.h"
#include "levelgen/hex_room_layouts.h"
#include "levelgen/hex_scattered_rooms.h"
#include "levelgen/labyrinth_maze.h"
#include "levelgen/liquid_features.h"
#include "levelgen/room_chains.h"

namespace {

void rock_level() {
    reset_builder_state();
    level_veto = false;
    current_level.feature_grid.init(dungeon_feature_type{1});
    current_level.monster_grid.init(201);
    current_level.item_grid.init(501);
    current_level.markers.clear();
}

// Each run lays out this many levels, one an iteration, on the seeds from 1 on.
constexpr int levels_per_run = 100;

// Each iteration lays out a fresh level on the next seed; the reset is not timed.
template <typename Build>
void bench_layout(benchmark::State& state, Build build) {
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        rock_level();
        seed_rng(seed++);
        state.ResumeTiming();
        build();
        benchmark::DoNotOptimize(current_level.feature_grid[55][55]);
    }
    state.SetLabel("per level");
}

void pillar_hall(benchmark::State& s) { bench_layout(s, [] { build_hex_pillar_hall(10); }); }
void winding_tunnels(benchmark::State& s) { bench_layout(s, [] { build_hex_tunnels(); }); }
void tunnels_then_scattered_rooms(benchmark::State& s) {
    bench_layout(s, [] {
        build_hex_tunnels();
        build_hex_rooms();
    });
}
void simulated_caves(benchmark::State& s) { bench_layout(s, [] { build_hex_caves(14, false); }); }
void hexagonal_room_field(benchmark::State& s) {
    bench_layout(s, [] { hex_rooms_layout(hex_region(), random_wall_kind); });
}
void burst_caves(benchmark::State& s) { bench_layout(s, [] { dig_caves(false, 0, false); }); }
void tunnel_lines(benchmark::State& s) { bench_layout(s, [] { tunnel_layout(); }); }
void random_room_chains(benchmark::State& s) { bench_layout(s, [] { random_rooms_layout(); }); }
void big_room(benchmark::State& s) { bench_layout(s, [] { big_room_layout(12); }); }
void octagonal_pools(benchmark::State& s) { bench_layout(s, [] { octagon_pools(12); }); }
void lakes_river_and_pool(benchmark::State& s) {
    bench_layout(s, [] {
        for (const hex_vec& v : hex_disc(49))
            current_level.feature_grid(level_centre + v) = dungeon_feature_type{67};
        place_lakes(62);
        hex_river(62);
        wide_pool(65);
    });
}
void labyrinth_maze(benchmark::State& s) {
    bench_layout(s, [] { carve_maze(hex_region::rectangle(12, 12, 67, 57)); });
}

}  // namespace

// Repeated like the whole levels they are compared with.
#define LAYOUT_BENCH(b) \
    BENCHMARK(b)->Iterations(levels_per_run)->Repetitions(8)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond)

LAYOUT_BENCH(pillar_hall);
LAYOUT_BENCH(winding_tunnels);
LAYOUT_BENCH(tunnels_then_scattered_rooms);
LAYOUT_BENCH(simulated_caves);
LAYOUT_BENCH(hexagonal_room_field);
LAYOUT_BENCH(burst_caves);
LAYOUT_BENCH(tunnel_lines);
LAYOUT_BENCH(random_room_chains);
LAYOUT_BENCH(big_room);
LAYOUT_BENCH(octagonal_pools);
LAYOUT_BENCH(lakes_river_and_pool);
LAYOUT_BENCH(labyrinth_maze);
