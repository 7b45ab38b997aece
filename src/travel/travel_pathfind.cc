#include "travel/travel_pathfind.h"

#include "world/level_state.h"
#include "names/feature_names.h"
#include "levelgen/area_fill.h"
#include "world/terrain_features.h"
#include "names/travel_terrain.h"

namespace {

bool in_distance_grid(const coord_def& c) {
    return c.x >= 0 && c.x < hex_array_size && c.y >= 0 && c.y < hex_array_size;
}

}  // namespace

bool flood_may_cross(int feature) {
    return feature_is_traversable(feature) || feature == feat::secret_door || feature_is_trap(feature);
}

void travel_pathfind::set_flood_origin(const coord_def& origin) {
    flood_origin = origin;
    flood_only = true;
}

coord_def travel_pathfind::chosen_explore_square() const {
    const bool greed = greed_distance != -30000;
    const bool unexplored = unexplored_distance != -30000;
    if (greed && unexplored)
        return unexplored_distance < greed_distance ? nearest_unexplored : nearest_greed;
    if (greed)
        return nearest_greed;
    return unexplored ? nearest_unexplored : coord_def(0, 0);
}

coord_def travel_pathfind::travel_pathfind_run(int run_mode) {
    mode = run_mode == RMODE_INTERLEVEL ? RMODE_TRAVEL : run_mode;
    // TODO: the form that reads the player's movement (deep water, levitation).
    refresh_travel_terrain(travel_movement{});
    nearest_unexplored = nearest_greed = coord_def(0, 0);
    unexplored_distance = greed_distance = -30000;
    // The origin is not marked: when passable, the second wave reaches it again.
    frontier.assign(1, flood_origin);
    next_frontier.clear();
    current_distance = 1;
    expansions = 0;
    reset_travel_point_distance();
    run_waves();
    return chosen_explore_square();
}

// True when the search ended early.
bool travel_pathfind::run_waves() {
    while (!frontier.empty()) {
        for (std::size_t i = 0; i < frontier.size(); ++i)
            if (++expansions > max_expansions || expand_point(frontier[i]))
                return true;
        ++current_distance;
        frontier.swap(next_frontier);
        next_frontier.clear();
    }
    return false;
}

bool travel_pathfind::expand_point(const coord_def& pos) {
    if (examine_origin(pos))
        return false;
    // The ring's order decides every tie between cells of one wave.
    const hex_pos centre(pos);
    for (const hex_vec& step : hex_neighbour_steps)
        if (examine_neighbour(pos, (centre + step).to_coord()))
            return true;
    return false;
}

// The cost is that of the level's own feature at the cell, whatever grid the search walks.
bool travel_pathfind::examine_origin(const coord_def& pos) {
    if (!in_distance_grid(pos))
        return false;
    const int cost = feature_travel_cost(current_level.feature_grid(pos));
    if (cost >= 2 && current_distance - cost < travel_point_distance(pos)) {
        enqueue(pos);
        return true;
    }
    // TODO: greedy explore's item squares.
    return false;
}
