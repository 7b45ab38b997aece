// The whole-level layouts (city, plain kinds, open lakes, the Shoals, a special room): time per level, median and worst over seeds.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/builder_state.h"
#include "levelgen/plain_layouts.h"
#include "levelgen/shoals_layout.h"
#include "levelgen/special_rooms.h"
#include "world/monster.h"

namespace {

void empty_level() {
    reset_builder_state();
    level_veto = false;
    current_level.feature_grid.init(dungeon_feature_type{1});
    current_level.monster_grid.init(201);
    current_level.item_grid.init(501);
    for (monsters& m : current_level.mons)
        m = monsters();
    for (item_record& item : current_level.items)
        item.reset();
}

// Each repetition lays out this many levels, one an iteration, on seeds of its own.
constexpr int levels_per_repetition = 16;

// Each iteration lays out a fresh level on the next seed; the reset is not timed. Repetition r
// of a layout (instance: its argument, if any) starts on seed 1 + levels_per_repetition * r, so
// the repetitions' median and maximum are over the same seeds in every run.
template <typename Build>
void bench_level(benchmark::State& state, Build build, int instance = 0) {
    static std::map<int, unsigned> repetitions;
    unsigned seed = 1 + levels_per_repetition * repetitions[instance]++;
    for (auto _ : state) {
        state.PauseTiming();
        empty_level();
        seed_rng(seed++);
        state.ResumeTiming();
        build();
        benchmark::DoNotOptimize(current_level.feature_grid[55][55]);
    }
    state.SetLabel("per level");
}

// Stand-in maps for the Shoals: map 0 carries the rune, and every map fits.
shoals_maps placing_maps() {
    return shoals_maps{[] { return random2(4); }, [](int map, const std::string&) { return map == 0; },
                       [](int, const coord_def&) { return true; }};
}

void city(benchmark::State& s) { bench_level(s, [] { city_builder(20); }); }
void plain_kind(benchmark::State& s) {
    bench_level(s, [&] { layout_by_kind(10, static_cast<int>(s.range(0))); }, static_cast<int>(s.range(0)));
}
void open_lakes(benchmark::State& s) { bench_level(s, [] { open_lakes_builder(); }); }
void shoals_upper(benchmark::State& s) {
    bench_level(s, [] { shoals_builder(12, shoals_place{2, 5}, placing_maps()); });
}
void shoals_bottom(benchmark::State& s) {
    bench_level(s, [] { shoals_builder(14, shoals_place{5, 5}, placing_maps()); });
}
void special_room_on_rock(benchmark::State& s) {
    bench_level(
        s,
        [&] {
            special_room room;
            special_room_builder(static_cast<int>(s.range(0)), room);
        },
        static_cast<int>(s.range(0)));
}

double worst(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

#define LEVEL_BENCH(b) BENCHMARK(b)->Iterations(levels_per_repetition)->Repetitions(8)->ReportAggregatesOnly(true)->ComputeStatistics("max", worst)->Unit(benchmark::kMicrosecond)

LEVEL_BENCH(city);
LEVEL_BENCH(plain_kind)->ArgName("kind")->DenseRange(1, 6)->Arg(-5)->Arg(-6);
LEVEL_BENCH(open_lakes);
LEVEL_BENCH(shoals_upper);
LEVEL_BENCH(shoals_bottom);
LEVEL_BENCH(special_room_on_rock)->ArgName("depth")->Arg(4)->Arg(12)->Arg(25);
