// The flood fill and the open-area count over the whole level hexagon, beside a bare breadth-first walk of the same cells.
#include <benchmark/benchmark.h>

#include <vector>

#include "rates.h"
#include "world/level_state.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"

namespace {

// Floor over the hexagon within the margins, rock elsewhere, no maps.
void open_hexagon() {
    reset_builder_state();
    current_level.feature_grid.init(dungeon_feature_type{1});
    for (const hex_vec& v : hex_disc(53))
        current_level.feature_grid(level_centre + v) = dungeon_feature_type{67};
}

void flood_fill_whole_hexagon(benchmark::State& state) {
    open_hexagon();
    for (auto _ : state) {
        reset_travel_point_distance();
        hex_flood_fill(level_centre, 1, ignore_cell(), is_open_cell);
        benchmark::DoNotOptimize(travel_point_distance[55][55]);
    }
    show_rate(state, "cells", static_cast<double>(state.iterations()) * 8587);
}
BENCHMARK(flood_fill_whole_hexagon)->Unit(benchmark::kMicrosecond);

void count_open_areas_whole_hexagon(benchmark::State& state) {
    open_hexagon();
    for (auto _ : state)
        benchmark::DoNotOptimize(count_open_areas());
    show_rate(state, "cells", static_cast<double>(state.iterations()) * 8587);
}
BENCHMARK(count_open_areas_whole_hexagon)->Unit(benchmark::kMicrosecond);

// The limit: a plain queue over the same cells, the same grid of labels and the same test.
void bare_breadth_first_walk(benchmark::State& state) {
    open_hexagon();
    std::vector<hex_pos> queue;
    queue.reserve(hex_array_size * hex_array_size);
    for (auto _ : state) {
        reset_travel_point_distance();
        queue.clear();
        queue.push_back(level_centre);
        travel_point_distance(level_centre) = 1;
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (const hex_vec& d : hex_neighbour_steps) {
                const hex_pos n = queue[i] + d;
                if (travel_point_distance(n) != 0 || !is_open_cell(n) || !in_bounds(n))
                    continue;
                travel_point_distance(n) = 1;
                queue.push_back(n);
            }
        benchmark::DoNotOptimize(queue.size());
    }
    show_rate(state, "cells", static_cast<double>(state.iterations()) * 8587);
}
BENCHMARK(bare_breadth_first_walk)->Unit(benchmark::kMicrosecond);

}  // namespace
