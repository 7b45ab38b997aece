// The flood fill and the open-area count over the whole level hexagon, beside a bare breadth-first
// walk of the same cells, and the ratio.
#include <benchmark/benchmark.h>

#include <vector>

#include "beside_baseline.h"
#include "rates.h"
#include "world/level_state.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"

namespace {

constexpr double hexagon_cells = 8587;

// Floor over the hexagon within the margins, rock elsewhere, no maps.
void open_hexagon() {
    reset_builder_state();
    current_level.feature_grid.init(dungeon_feature_type{1});
    for (const hex_vec& v : hex_disc(53))
        current_level.feature_grid(level_centre + v) = dungeon_feature_type{67};
}

// The limit: a plain queue over the same cells, the same grid of labels and the same test.
void breadth_first_walk(std::vector<hex_pos>& queue) {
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

std::vector<hex_pos> walk_queue() {
    std::vector<hex_pos> queue;
    queue.reserve(hex_array_size * hex_array_size);
    return queue;
}

void flood_fill_whole_hexagon(benchmark::State& state) {
    open_hexagon();
    std::vector<hex_pos> queue = walk_queue();
    time_beside_baseline(
        state,
        [] {
            reset_travel_point_distance();
            hex_flood_fill(level_centre, 1, ignore_cell(), is_open_cell);
            benchmark::DoNotOptimize(travel_point_distance[55][55]);
        },
        [&] { breadth_first_walk(queue); });
    show_rate(state, "cells", static_cast<double>(state.iterations()) * hexagon_cells);
}
BENCHMARK(flood_fill_whole_hexagon)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A visitor that sees each cell keeps the depth-first order.
void flood_fill_visiting_whole_hexagon(benchmark::State& state) {
    open_hexagon();
    std::vector<hex_pos> queue = walk_queue();
    int visits = 0;
    time_beside_baseline(
        state,
        [&] {
            reset_travel_point_distance();
            hex_flood_fill(level_centre, 1, [&](const coord_def&) { ++visits; }, is_open_cell);
            benchmark::DoNotOptimize(visits);
        },
        [&] { breadth_first_walk(queue); });
    show_rate(state, "cells", static_cast<double>(state.iterations()) * hexagon_cells);
}
BENCHMARK(flood_fill_visiting_whole_hexagon)->UseManualTime()->Unit(benchmark::kMicrosecond);

void count_open_areas_whole_hexagon(benchmark::State& state) {
    open_hexagon();
    std::vector<hex_pos> queue = walk_queue();
    time_beside_baseline(
        state, [] { benchmark::DoNotOptimize(count_open_areas()); }, [&] { breadth_first_walk(queue); });
    show_rate(state, "cells", static_cast<double>(state.iterations()) * hexagon_cells);
}
BENCHMARK(count_open_areas_whole_hexagon)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The baseline alone.
void bare_breadth_first_walk(benchmark::State& state) {
    open_hexagon();
    std::vector<hex_pos> queue = walk_queue();
    for (auto _ : state)
        breadth_first_walk(queue);
    show_rate(state, "cells", static_cast<double>(state.iterations()) * hexagon_cells);
}
BENCHMARK(bare_breadth_first_walk)->Unit(benchmark::kMicrosecond);

}  // namespace
