// The travel path search across an open level, beside a bare breadth-first walk of the same
// cells, and the travel cache's update of a level with ten staircases (ten floods).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/global_resets.h"
#include "levelgen/area_fill.h"
#include "open_level.h"
#include "rates.h"
#include "travel/travel_cache.h"
#include "travel/travel_pathfind.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/player.h"

namespace {

constexpr int open_radius = 53;
constexpr int open_cells = 3 * open_radius * (open_radius + 1) + 1;
constexpr int floor_feature = 67;

// Known, seen floor over the hexagon within the margins, rock elsewhere; no monsters or clouds.
void open_known_level() {
    reset_all_globals();
    open_floor_level(open_radius, open_radius);
}

// From one side of the level to the other: the flood runs back from the far side over
// nearly every cell before it meets the player.
void travel_search_across_open_level(benchmark::State& state) {
    open_known_level();
    you.grid_pos = (level_centre - hex_dir_east * 50).cell;
    you.auto_move.destination = (level_centre + hex_dir_east * 50).cell;
    for (auto _ : state) {
        you.auto_move.set_run_mode(RMODE_TRAVEL);
        hex_vec step;
        travel_find_route(you.grid_pos, &step, nullptr);
        benchmark::DoNotOptimize(step);
    }
    show_rate(state, "cells", static_cast<double>(state.iterations()) * open_cells);
}
BENCHMARK(travel_search_across_open_level)->Unit(benchmark::kMicrosecond);

// The limit: a plain queue over the same cells from the same origin, the same grid of labels.
void bare_breadth_first_walk_of_open_level(benchmark::State& state) {
    open_known_level();
    const hex_pos origin = level_centre + hex_dir_east * 50;
    std::vector<hex_pos> queue;
    queue.reserve(hex_array_size * hex_array_size);
    for (auto _ : state) {
        reset_travel_point_distance();
        queue.clear();
        queue.push_back(origin);
        travel_point_distance(origin.cell) = 1;
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (const hex_vec& d : hex_neighbour_steps) {
                const hex_pos n = queue[i] + d;
                if (!in_bounds(n) || travel_point_distance(n.cell) != 0 ||
                    current_level.feature_grid(n.cell) != floor_feature)
                    continue;
                travel_point_distance(n.cell) = travel_point_distance(queue[i].cell) + 1;
                queue.push_back(n);
            }
        benchmark::DoNotOptimize(queue.size());
    }
    show_rate(state, "cells", static_cast<double>(state.iterations()) * open_cells);
}
BENCHMARK(bare_breadth_first_walk_of_open_level)->Unit(benchmark::kMicrosecond);

void update_level_info_with_ten_staircases(benchmark::State& state) {
    open_known_level();
    you.grid_pos = level_centre.cell;
    for (int i = 0; i < 10; ++i) {
        const coord_def c = (level_centre + hex_dir_east.rotated(i % 6) * (10 + 4 * i)).cell;
        current_level.feature_grid(c) = dungeon_feature_type{i % 2 ? 86 : 82};
        set_map_memory(c.x, c.y, current_level.feature_grid(c), 7);
        mark_map_seen(c.x, c.y);
    }
    level_travel_info& record = travel_cache.get_level_info(level_id(BRANCH_DUNGEON, 1, LEVEL_DUNGEON));
    for (auto _ : state) {
        update_level_info(record);
        benchmark::DoNotOptimize(record.stair_distances.data());
    }
    state.counters["stairs"] = static_cast<double>(record.stairs.size());
    show_rate(state, "floods", static_cast<double>(state.iterations()) * 10);
}
BENCHMARK(update_level_info_with_ten_staircases)->Unit(benchmark::kMicrosecond);

}  // namespace
