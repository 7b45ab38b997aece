// Filling a level with random items on its floor, and walking every cell's item chain.
#include <benchmark/benchmark.h>

#include "rates.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/item_chains.h"
#include "items/random_item.h"

namespace {

constexpr int floor_feature = 67;
constexpr int items_per_level = 400;

// Clears the records and the grid together, since the grid's entries lead into the item array and
// would otherwise point at blank records.
void clear_level_items() {
    for (item_record& item : current_level.items)
        item.reset();
    current_level.item_grid.init(NO_ITEM);
}

// A level whose inner cells are all floor.
void lay_floor() {
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(1));
    // Leaves a border five cells wide as feature 1; x and y run from 5 to hex_array_size - 6.
    for (int x = 5; x < hex_array_size - 5; ++x)
        for (int y = 5; y < hex_array_size - 5; ++y)
            current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(floor_feature);
}

void fill_level(int level) {
    for (int i = 0; i < items_per_level; ++i)
        make_random_item(1, ITEM_ANY, ITEM_ANY, false, level, MAKE_RANDOM);
}

// Seeded once, before the loop, so successive iterations draw different items while the sequence
// repeats from run to run. The untimed clearing keeps items from piling up, 400 more requests an
// iteration.
void fill_level_with_random_items(benchmark::State& state) {
    seed_rng(7);
    lay_floor();
    for (auto _ : state) {
        state.PauseTiming();
        clear_level_items();
        state.ResumeTiming();
        fill_level(static_cast<int>(state.range(0)));
    }
    // Counts the calls made, 400 an iteration; the result of make_random_item is not looked at.
    show_rate(state, "items_made", static_cast<double>(state.iterations()) * items_per_level);
    clear_level_items();
}
BENCHMARK(fill_level_with_random_items)
    ->ArgName("item_level")
    ->Arg(3)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);

// The items are made once, untimed, and only read in the loop. Summing quantities gives each visit
// a result that the compiler must keep.
void walk_all_chains(benchmark::State& state) {
    seed_rng(7);
    lay_floor();
    clear_level_items();
    fill_level(20);
    for (auto _ : state) {
        int total = 0;
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                for_each_cell_item(x, y, [&](int i) { total += current_level.items[i].quantity; });
        benchmark::DoNotOptimize(total);
    }
    clear_level_items();
}
BENCHMARK(walk_all_chains)->Unit(benchmark::kMicrosecond);

// Uses the same seed, floor and item level as walk_all_chains. From the second iteration on, it
// rebuilds chains that the previous one has already built.
void rebuild_chains(benchmark::State& state) {
    seed_rng(7);
    lay_floor();
    clear_level_items();
    fill_level(20);
    for (auto _ : state)
        rebuild_item_chains();
    // The level is global, so its items are cleared for whatever runs next.
    clear_level_items();
}
BENCHMARK(rebuild_chains)->Unit(benchmark::kMicrosecond);

}  // namespace
