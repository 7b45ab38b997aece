/*
 * Searches the current level in waves from an origin and writes the wave numbers into the distance
 * grid. A caller chooses a route or a plain flood, may attach a feature list, and then calls
 * travel_pathfind_run, which clears the last results and starts run_waves. For every frontier
 * cell, expand_point lets examine_origin hold back slow squares, then passes neighbours to
 * examine_neighbour, which enters them, marks them as hazards or ends the search. Hazards met by
 * the first flood can seed a second one, whose cells get negative distances or exclusion marks.
 */
#include "travel/travel_pathfind.h"

#include <algorithm>
#include <array>

#include "items/autopickup.h"
#include "levelgen/area_fill.h"
#include "names/feature_names.h"
#include "names/travel_terrain.h"
#include "options/option_values.h"
#include "travel/stash_store.h"
#include "travel/travel_exclusions.h"
#include "travel/travel_squares.h"
#include "travel/waypoints.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

// No target of that kind yet. It is tested by equality before distances are compared, because as a
// number it would beat every real distance.
constexpr int not_found = -30000;
// Given to the kind of target that has lost: it counts as found, so the search can end, yet loses
// the comparison in chosen_explore_square.
constexpr int out_of_reach = 30000;
constexpr int floor_feature = 67;
constexpr int lava = 61;
constexpr int deep_water = 62;
constexpr int shallow_water = 65;

// The two frontier lists every search shares, kept between searches so that none allocates
// them again: the current wave reads one and fills the other. Searches never nest.
std::array<std::vector<coord_def>, 2> travel_circumferences;

std::vector<coord_def>& frontier() { return travel_circumferences[0]; }
std::vector<coord_def>& next_frontier() { return travel_circumferences[1]; }

bool in_distance_grid(const coord_def& c) {
    return c.x >= 0 && c.x < hex_array_size && c.y >= 0 && c.y < hex_array_size;
}

int feature_of(const coord_def& c) { return current_level.feature_grid(c); }

// Plain ground is not worth listing unless a waypoint or a stash marks it.
bool plain_ground(const coord_def& c, const level_stashes* stashes) {
    const int f = feature_of(c);
    if (f != floor_feature && f != shallow_water && f != deep_water && f != lava)
        return false;
    return waypoint_at(c.x, c.y) == 0 && !(stashes && stashes->has_enabled_stash(c.x, c.y));
}

// The centre is tested first because its own disc covers it too and would turn it into a mere zone
// cell. The answer 0 tells the caller to use its own mark.
int exclusion_marker(const coord_def& c) {
    if (is_exclusion_centre(c))
        return TRAVEL_EXCLUDED;
    return square_is_excluded(c) ? TRAVEL_EXCLUSION_ZONE : 0;
}

void add_unique(std::vector<coord_def>& list, const coord_def& c) {
    if (std::find(list.begin(), list.end(), c) == list.end())
        list.push_back(c);
}

}  // namespace

bool flood_may_cross(int feature) {
    return feature_is_traversable(feature) || feature == feat::secret_door || feature_is_trap(feature);
}

// The roles are swapped: the flood starts at the destination and looks for the player's square.
void travel_pathfind::set_route(const coord_def& from, const coord_def& to) {
    flood_origin = to;
    flood_goal = from;
    flood_only = false;
    second_flood_wanted = false;
}

void travel_pathfind::set_flood_origin(const coord_def& origin, bool second_flood) {
    flood_origin = origin;
    flood_goal = coord_def(0, 0);
    flood_only = true;
    second_flood_wanted = second_flood;
}

// Call it after set_route or set_flood_origin, since both overwrite second_flood_wanted. A null
// list leaves the two flags as they were.
void travel_pathfind::set_feature_list(std::vector<coord_def>* list) {
    feature_list = list;
    if (list) {
        second_flood_wanted = true;
        want_stash_info = true;
    }
}

coord_def travel_pathfind::chosen_explore_square() const {
    const bool greed = greed_distance != not_found;
    const bool unexplored = unexplored_distance != not_found;
    // On equal distances the greed square wins.
    if (greed && unexplored)
        return unexplored_distance < greed_distance ? nearest_unexplored : nearest_greed;
    if (greed)
        return nearest_greed;
    return unexplored ? nearest_unexplored : coord_def(0, 0);
}

// Looks at the squares, not the distances, because a distance may hold out_of_reach for a kind
// that was not found.
int travel_pathfind::unreached_kinds() const {
    return (nearest_greed != coord_def(0, 0) ? 2 : 0) + (nearest_unexplored != coord_def(0, 0) ? 1 : 0);
}

bool travel_pathfind::is_explore_flood() const {
    return flood_only && (mode == RMODE_EXPLORE || mode == RMODE_EXPLORE_GREEDY);
}

coord_def travel_pathfind::travel_pathfind_run(int run_mode) {
    mode = run_mode == RMODE_INTERLEVEL ? RMODE_TRAVEL : run_mode;
    refresh_travel_terrain(true);
    greedy = mode == RMODE_EXPLORE_GREEDY && autopickup_allowed();
    if (!stash_info && (want_stash_info || greedy))
        stash_info = stash_tracker.find_current_level();
    first_step = nearest_unexplored = nearest_greed = coord_def(0, 0);
    unexplored_distance = greed_distance = not_found;
    greed_reference = current_options.explore_item_greed < 1 ? &greed_distance : &unexplored_distance;
    // Both early returns below come before the grid is cleared, so it then still holds the
    // previous search's distances.
    if (!flood_only) {
        // Travel onto a trap is allowed, to any other unsafe square refused.
        if (!in_bounds(flood_origin) ||
            (!square_is_travel_safe(flood_origin, false, false) && !feature_is_trap(feature_of(flood_origin))))
            return coord_def(0, 0);
        // Already there: the caller gets its own square back, which travel_find_route turns into a
        // zero step instead of stopping the run.
        if (flood_origin == flood_goal)
            return flood_origin;
    }
    // The origin is not marked: when passable, the second wave reaches it again.
    for (std::vector<coord_def>& list : travel_circumferences) {
        list.clear();
        list.reserve(hex_array_size * hex_array_size);
    }
    frontier().push_back(flood_origin);
    restart_points.clear();
    current_distance = 1;
    second_pass = false;
    expansions = 0;
    // Zero means unreached, so a value left from an earlier search would keep this one out of the
    // cell.
    distance_grid->init(0);
    run_waves();
    if (feature_list && flood_only)
        mark_exclusion_areas();
    return mode == RMODE_TRAVEL ? first_step : chosen_explore_square();
}

void travel_pathfind::enqueue(const coord_def& pos) { next_frontier().push_back(pos); }

// Expands the whole current wave before the next, so cells are first reached in order of distance.
// It ends when a callback ends the search, the expansion limit is passed or no cells are left.
void travel_pathfind::run_waves() {
    while (!frontier().empty()) {
        for (std::size_t i = 0; i < frontier().size(); ++i)
            if (++expansions > max_expansions || expand_point(frontier()[i]))
                return;
        if (next_frontier().empty()) {
            const bool answered = unexplored_distance != not_found || greed_distance != not_found;
            // A greedy explore that found either kind of target in the first flood needs no second
            // one, unless a feature list or stash information was asked for.
            if ((mode == RMODE_EXPLORE || mode == RMODE_EXPLORE_GREEDY) && second_flood_wanted && !second_pass &&
                !feature_list && !want_stash_info && answered)
                return;
            if (second_flood_wanted && !second_pass && !restart_points.empty()) {
                // The second flood starts from all hazards at once. The wave number keeps counting
                // up, so its distances carry on from the first flood's.
                next_frontier() = restart_points;
                second_pass = true;
            }
        }
        ++current_distance;
        frontier().swap(next_frontier());
        next_frontier().clear();
    }
}

// A square held back by examine_origin is already queued again, so its neighbours are left for a
// later wave.
bool travel_pathfind::expand_point(const coord_def& pos) {
    if (examine_origin(pos))
        return false;
    // The ring's order decides every tie between cells of one wave. Outside explore, a
    // neighbour already reached or marked (other than the goal) is passed over here, as
    // examine_neighbour would pass it, without the call.
    const hex_pos centre(pos);
    const bool skip_reached = skips_reached_neighbours && !is_explore_flood();
    for (const hex_vec& step : hex_neighbour_steps) {
        const coord_def to = (centre + step).to_coord();
        if (skip_reached && in_distance_grid(to) && distance_at(to) != 0 && to != flood_goal)
            continue;
        if (examine_neighbour(pos, to))
            return true;
    }
    return false;
}

// The cost is that of the level's own feature at the cell, whatever grid the search walks.
bool travel_pathfind::examine_origin(const coord_def& pos) {
    if (!in_distance_grid(pos))
        return false;
    const int cost = feature_travel_cost(feature_of(pos));
    // A cell of cost 3 reached in wave 5 comes up in wave 6: 6 - 3 and 7 - 3 are below 5, so it is
    // queued again twice; in wave 8 the test 5 < 5 fails and its neighbours are reached.
    if (cost >= 2 && current_distance - cost < distance_at(pos)) {
        enqueue(pos);
        return true;
    }
    // Only the first greed square is kept; it is looked at after the wait, so a slow square's cost
    // counts in its distance.
    if (greedy && greed_distance == not_found && in_bounds(pos) && greed_target(pos) &&
        square_is_travel_safe(pos, second_pass, false)) {
        nearest_greed = pos;
        greed_distance = current_distance;
    }
    return false;
}

bool travel_pathfind::greed_target(const coord_def& pos) { return square_is_greed_target(stash_info, pos); }

bool travel_pathfind::explore_rules_end_search(const coord_def& from, const coord_def& to) {
    const int greed = current_options.explore_item_greed;
    if (!map_memory_seen(to.x, to.y)) {
        // The square kept is the one next to the unseen cell, as that is where the player can
        // walk. Without greed the first one found settles the search.
        if (!greedy) {
            nearest_unexplored = from;
            unexplored_distance = current_distance;
            return true;
        }
        // With a greed of 10, an unexplored edge met in wave 5 counts as 15. A greed square found
        // up to wave 15 is still chosen, and in wave 16 the check below gives up on greed.
        if (unexplored_distance == not_found) {
            nearest_unexplored = from;
            unexplored_distance = current_distance + greed;
        }
    }
    // Once the nearer kind of target is known, the other can no longer beat it.
    if (greedy && !second_pass && *greed_reference != not_found && *greed_reference < current_distance) {
        if (greed < 1)
            unexplored_distance = out_of_reach;
        else
            greed_distance = out_of_reach;
    }
    return unexplored_distance != not_found && greed_distance != not_found;
}

// The mark is not zero, so examine_neighbour passes over the cell from then on and a hazard is
// listed and queued for the second flood once.
void travel_pathfind::note_hazard(const coord_def& to) {
    if (!square_is_hazard(to.x, to.y) || distance_at(to) != 0 || to == flood_origin)
        return;
    if (feature_list && (feature_is_trap(feature_of(to)) || is_exclusion_centre(to)))
        feature_list->push_back(to);
    if (second_flood_wanted)
        restart_points.push_back(to);
    const int marker = exclusion_marker(to);
    distance_at(to) = marker != 0 ? marker : TRAVEL_HAZARD;
}

void travel_pathfind::reach_square(const coord_def& to) {
    enqueue(to);
    if (!second_pass) {
        distance_at(to) = current_distance;
    } else {
        // In the second flood an exclusion mark takes precedence over the distance; other cells
        // get the negative wave number, which tells them from cells reached without crossing a
        // hazard.
        const int marker = exclusion_marker(to);
        distance_at(to) = marker != 0 ? marker : -current_distance;
    }
    if (!feature_list)
        return;
    if (!second_pass && to != flood_origin && !plain_ground(to, stash_info))
        feature_list->push_back(to);
    if (is_exclusion_centre(to) && to != flood_origin)
        feature_list->push_back(to);
}

// The order of the tests matters: the explore rules must see a neighbour before the later tests
// can drop it, and the goal is exempt from both the reached test and the safety test.
bool travel_pathfind::examine_neighbour(const coord_def& from, const coord_def& to) {
    if (!in_bounds(to))
        return false;
    if (is_explore_flood() && explore_rules_end_search(from, to))
        return true;
    // A square already reached or marked is neither entered nor noted again.
    if (to != flood_goal && distance_at(to) != 0)
        return false;
    // The second flood passes second_pass as ignore_blockers, which lets it enter hazards the
    // first flood refused.
    if (to != flood_goal && !square_is_travel_safe(to, second_pass, false)) {
        note_hazard(to);
        return false;
    }
    if (to == flood_goal) {
        // The search ends here even when the step is not safe; first_step then stays (0, 0) and
        // travel finds no move.
        if (square_is_safe_step(from.x, from.y))
            first_step = from;
        return true;
    }
    if (distance_at(to) == 0)
        reach_square(to);
    return false;
}

// Runs after the floods and fills in only known cells that they left at 0, so real distances
// survive.
void travel_pathfind::mark_exclusion_areas() {
    for (const travel_exclusion& e : current_exclusions) {
        add_unique(*feature_list, e.position);
        for (int x = e.position.x - e.radius; x <= e.position.x + e.radius; ++x)
            for (int y = e.position.y - e.radius; y <= e.position.y + e.radius; ++y) {
                const coord_def c(x, y);
                // The interior test comes first because the box around a centre near the edge can
                // reach outside the grid.
                if (!in_array_interior(c) || !map_memory_known(c) || distance_at(c) != 0)
                    continue;
                // The box is larger than the disc: for a lone exclusion of radius 8 the corner (8,
                // 8) gives 128, not below 68, and its cell stays 0.
                distance_at(c) = exclusion_marker(c);
            }
    }
}

void travel_find_route(const coord_def& origin, hex_vec* move_out, std::vector<coord_def>* feature_list) {
    travel_pathfind search;
    if (!move_out)
        search.set_flood_origin(origin, false);
    else
        search.set_route(origin, you.auto_move.destination);
    search.set_feature_list(feature_list);
    // A plain flood runs in a mode that is neither travel nor explore, so no explore rule can cut
    // it short, and its result is ignored.
    const coord_def step = search.travel_pathfind_run(move_out ? RMODE_TRAVEL : RMODE_NOT_RUNNING);
    if (!move_out)
        return;
    if (step == coord_def(0, 0))
        you.auto_move.set_run_mode(RMODE_NOT_RUNNING);
    else
        *move_out = hex_pos(step) - hex_pos(origin);
}
