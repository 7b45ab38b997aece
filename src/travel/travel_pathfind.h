// The breadth-first search over the six hexagonal neighbours of a cell behind travel,
// auto-explore and the stair distances, and the flood over any grid of features that answers
// whether cells are connected.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/fixed_array.h"
#include "core/hex_geometry.h"
#include "world/run_state.h"
#include "world/travel_distance.h"

struct level_stashes;

// A grid lookup that answers this has no feature at the cell.
inline constexpr int NO_FLOOD_FEATURE = 281;
// A hazard square the first flood met and did not enter.
inline constexpr int TRAVEL_HAZARD = -42;

using travel_distance_grid = FixedArray<int, hex_array_size, hex_array_size>;

// The search writes its waves into the distance grid (the origin's neighbours are wave 1);
// travel searches from the destination back to the player, so the cell from which the
// player's square is reached is the first step.
class travel_pathfind {
public:
    // Each flood enters a cell once (the origin twice) and waits at most two waves on a slow
    // square; two floods run at most. More expansions than this mean a fault, and the search stops.
    static constexpr int max_expansions = 8 * hex_array_size * hex_array_size;

    virtual ~travel_pathfind() = default;

    // Travel from the player's square to the destination.
    void set_route(const coord_def& from, const coord_def& to);
    // The whole reachable area from origin; with second_flood, again from the hazards met.
    void set_flood_origin(const coord_def& origin, bool second_flood = false);
    // Interesting squares are collected into the list; a list also asks for the second flood
    // and the stash record.
    void set_feature_list(std::vector<coord_def>* list);
    void set_stash_info_wanted(bool wanted) { want_stash_info = wanted; }
    void use_distance_grid(travel_distance_grid* grid) { distance_grid = grid; }

    // The first step for travel (mode -1 or -4), else the chosen explore square; (0, 0) none.
    coord_def travel_pathfind_run(int run_mode);
    coord_def chosen_explore_square() const;
    coord_def next_step() const { return first_step; }
    coord_def nearest_greed_square() const { return nearest_greed; }
    coord_def nearest_unexplored_square() const { return nearest_unexplored; }
    // 2 when a greed square was found, plus 1 for an unexplored one.
    int unreached_kinds() const;

protected:
    // True puts the cell back for a later wave: a slow square waits out its cost.
    virtual bool examine_origin(const coord_def& pos);
    // True ends the search.
    virtual bool examine_neighbour(const coord_def& from, const coord_def& to);
    // Greedy explore's wish to visit the square (square_is_greed_target).
    virtual bool greed_target(const coord_def& pos);
    // True ends the search.
    bool expand_point(const coord_def& pos);
    void enqueue(const coord_def& pos);
    int& distance_at(const coord_def& c) { return (*distance_grid)(c); }

    int mode = RMODE_NOT_RUNNING;
    coord_def flood_origin{0, 0};
    coord_def flood_goal{0, 0};
    coord_def first_step{0, 0};
    bool flood_only = false;
    bool second_flood_wanted = false;
    bool second_pass = false;
    bool want_stash_info = false;
    level_stashes* stash_info = nullptr;
    bool greedy = false;
    coord_def nearest_unexplored{0, 0};
    coord_def nearest_greed{0, 0};
    int unexplored_distance = -30000;
    int greed_distance = -30000;
    int* greed_reference = nullptr;
    std::vector<coord_def> restart_points;
    std::vector<coord_def>* feature_list = nullptr;
    travel_distance_grid* distance_grid = &travel_point_distance;
    int current_distance = 0;
    // examine_neighbour does nothing for a reached square outside explore; a subclass that
    // looks at every neighbour clears it.
    bool skips_reached_neighbours = true;

private:
    void run_waves();
    bool is_explore_flood() const;
    bool explore_rules_end_search(const coord_def& from, const coord_def& to);
    void note_hazard(const coord_def& to);
    void reach_square(const coord_def& to);
    void mark_exclusion_areas();

    int expansions = 0;
};

// One search for travel (move_out set: a step from origin towards the run state's
// destination, stored in move_out, or the run mode 0 when there is none) or a plain flood
// from origin; travel_point_distance holds the distances after it.
void travel_find_route(const coord_def& origin, hex_vec* move_out, std::vector<coord_def>* feature_list);

// Whether the flood of flood_find may cross the feature: traversable, a secret door or a trap.
bool flood_may_cross(int feature);

// The flood over a grid of features (a callable from a cell to a feature, NO_FLOOD_FEATURE
// for none) inside a bounds test; cells outside the distance grid are outside the bounds too.
template <typename Grid, typename InBounds>
class flood_find : public travel_pathfind {
public:
    using mask_grid = FixedArray<unsigned short, hex_array_size, hex_array_size>;

    flood_find(const Grid& grid_, InBounds in_bounds_) : grid(grid_), in_bounds_test(in_bounds_) {
        skips_reached_neighbours = false;
    }

    // Features 0 to 280; others are ignored.
    void want_feature(int feature) {
        if (feature >= 0 && feature < NO_FLOOD_FEATURE)
            wanted_features[static_cast<std::size_t>(feature)] = true;
    }
    void want_point(const coord_def& p) { wanted_points.push_back(p); }

    // Where a wanted feature was met first; (0, 0) none; (-1, -1) when edges are checked and
    // the flood met one first (before wave 100).
    coord_def first_wanted_from(const coord_def& origin, const mask_grid* mask_ = nullptr) {
        mask = mask_;
        return run_from(origin);
    }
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
    // Set once the flood entered a cell whose mask value is 0 (and the caller cleared it first).
    bool left_mask_area() const { return left_mask; }
    void set_left_mask(bool value) { left_mask = value; }

protected:
    bool examine_neighbour(const coord_def& from, const coord_def& to) override;

private:
    coord_def run_from(const coord_def& origin) {
        set_flood_origin(origin, false);
        return travel_pathfind_run(RMODE_EXPLORE);
    }
    bool check_edges = false;
    bool wanted_features[NO_FLOOD_FEATURE] = {};
    std::vector<coord_def> wanted_points;
    bool left_mask = true;
    const mask_grid* mask = nullptr;
    const Grid& grid;
    InBounds in_bounds_test;
};

template <typename Grid, typename InBounds>
bool flood_find<Grid, InBounds>::examine_neighbour(const coord_def&, const coord_def& to) {
    const bool in_grid = to.x >= 0 && to.x < hex_array_size && to.y >= 0 && to.y < hex_array_size;
    const int feature = in_grid && in_bounds_test(to) ? static_cast<int>(grid(to)) : NO_FLOOD_FEATURE;
    if (feature < 0 || feature >= NO_FLOOD_FEATURE) {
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
    if (wanted_features[static_cast<std::size_t>(feature)]) {
        nearest_unexplored = to;
        unexplored_distance = current_distance;
        return true;
    }
    if (!flood_may_cross(feature))
        return false;
    if (!left_mask && mask && (*mask)(to) == 0)
        left_mask = true;
    if (distance_at(to) == 0) {
        distance_at(to) = current_distance;
        enqueue(to);
    }
    return false;
}
