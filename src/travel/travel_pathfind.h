// The breadth-first search over the six hexagonal neighbours of a cell behind travel, and the
// flood over any grid of features that answers whether cells are connected.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/hex_geometry.h"
#include "world/run_state.h"
#include "world/travel_distance.h"

// A grid lookup that answers this has no feature at the cell.
inline constexpr int NO_FLOOD_FEATURE = 281;

// The search writes its waves into travel_point_distance (the origin's neighbours are wave 1).
// TODO: routes to a destination (set_route, the travel and explore rules of
// examine_neighbour, greed, stash and feature lists, the second flood over hazards) come with
// the travel path search; today only the flood that flood_find runs is built.
class travel_pathfind {
public:
    // Every cell enters a wave once (the origin twice), plus at most two waits on a slow
    // square: more expansions than this mean a fault, and the search stops.
    static constexpr int max_expansions = 4 * hex_array_size * hex_array_size;

    virtual ~travel_pathfind() = default;

    // Floods the whole reachable area from origin; no second flood is built yet.
    void set_flood_origin(const coord_def& origin);
    // The explore answer: the nearer of the two targets met, the greed one on a tie; (0, 0)
    // when none was met.
    coord_def travel_pathfind_run(int run_mode);
    coord_def chosen_explore_square() const;

protected:
    // True puts the cell back for a later wave: a slow square waits out its cost.
    virtual bool examine_origin(const coord_def& pos);
    // True ends the search.
    virtual bool examine_neighbour(const coord_def& from, const coord_def& to) = 0;
    // True ends the search.
    bool expand_point(const coord_def& pos);
    void enqueue(const coord_def& pos) { next_frontier.push_back(pos); }

    int mode = RMODE_NOT_RUNNING;
    coord_def flood_origin{0, 0};
    bool flood_only = false;
    coord_def nearest_unexplored{0, 0};
    coord_def nearest_greed{0, 0};
    int unexplored_distance = -30000;
    int greed_distance = -30000;
    int current_distance = 0;

private:
    bool run_waves();

    std::vector<coord_def> frontier;
    std::vector<coord_def> next_frontier;
    int expansions = 0;
};

// The flood over a grid of features (a callable from a cell to a feature, NO_FLOOD_FEATURE
// for none) inside a bounds test; cells outside the distance grid are outside the bounds too.
// It crosses traversable features, secret doors and traps.
// TODO: wanted features, first_wanted_from and the mask the level builder asks for.
template <typename Grid, typename InBounds>
class flood_find : public travel_pathfind {
public:
    flood_find(const Grid& grid_, InBounds in_bounds_) : grid(grid_), in_bounds_test(in_bounds_) {}

    void want_point(const coord_def& p) { wanted_points.push_back(p); }

    // Whether the flood meets a cell outside the bounds or without a feature.
    bool reaches_edge_from(const coord_def& origin) {
        check_edges = true;
        return run_from(origin) == coord_def(-1, -1);
    }
    // True at once when no points are wanted.
    bool reaches_all_points_from(const coord_def& origin) {
        if (wanted_points.empty())
            return true;
        run_from(origin);
        return wanted_points.empty();
    }
    // True at once when no points are wanted.
    bool reaches_any_point_from(const coord_def& origin) {
        if (wanted_points.empty())
            return true;
        const std::size_t wanted = wanted_points.size();
        run_from(origin);
        return wanted_points.size() < wanted;
    }

protected:
    bool examine_neighbour(const coord_def& from, const coord_def& to) override;

private:
    coord_def run_from(const coord_def& origin) {
        set_flood_origin(origin);
        return travel_pathfind_run(RMODE_EXPLORE);
    }
    bool check_edges = false;
    std::vector<coord_def> wanted_points;
    const Grid& grid;
    InBounds in_bounds_test;
};

// Whether travel may cross the feature, or the flood may as a secret door or a trap.
bool flood_may_cross(int feature);

template <typename Grid, typename InBounds>
bool flood_find<Grid, InBounds>::examine_neighbour(const coord_def&, const coord_def& to) {
    const bool in_grid = to.x >= 0 && to.x < hex_array_size && to.y >= 0 && to.y < hex_array_size;
    const int feature = in_grid && in_bounds_test(to) ? grid(to) : NO_FLOOD_FEATURE;
    if (feature == NO_FLOOD_FEATURE) {
        if (!check_edges)
            return false;
        greed_distance = 100;
        nearest_greed = coord_def(-1, -1);
        return true;
    }
    const auto wanted = std::find(wanted_points.begin(), wanted_points.end(), to);
    if (wanted != wanted_points.end()) {
        wanted_points.erase(wanted);
        if (wanted_points.empty())
            return true;
    }
    if (!flood_may_cross(feature))
        return false;
    if (travel_point_distance(to) == 0) {
        travel_point_distance(to) = current_distance;
        enqueue(to);
    }
    return false;
}
