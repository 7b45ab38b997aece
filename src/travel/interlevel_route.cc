/*
 * Works out which square of the current level to walk to for a target that may lie on another
 * level. find_travel_square floods the level from the player, then searches depth first through
 * the staircases in travel_cache and puts the first leg's end in you.auto_move.destination. The
 * search writes the cheapest cost so far into the staircases to prune later tries, so these costs
 * must be reset before each search. For a target with a square, the last leg comes from
 * target_stair_distances, which populate_target_stair_distances or load_target_stair_distances
 * must have filled beforehand.
 */
#include "travel/interlevel_route.h"

#include <algorithm>
#include <memory>

#include "core/branch.h"
#include "leveldesign/dungeon_events.h"
#include "options/option_values.h"
#include "save/game/level_change.h"
#include "travel/level_identity.h"
#include "travel/travel_exclusions.h"
#include "travel/travel_pathfind.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/travel_distance.h"

namespace {

constexpr int feat_escape_hatch_down = 85;
constexpr int feat_escape_hatch_up = 89;

// The flood distance from the last flood's origin; -1 when the flood never reached the
// square (0 there, unless it is the origin itself).
int flood_distance(const coord_def& square, const coord_def& origin) {
    const int d = travel_point_distance(square);
    if (d == 0 && square != origin)
        return -1;
    // Values below -1 are folded into -1, so callers have a single value for "no way".
    return d < -1 ? -1 : d;
}

int stair_cost() { return current_options.travel_stair_cost; }

// What one search carries down its recursion.
struct route_search {
    explicit route_search(const travel_target& target_) : target(target_) {}

    // Held by reference, so the target must outlive the search and stay unchanged while it runs.
    const travel_target& target;
    level_id closest_level;
    // While this is -1, closest_level holds nothing of use.
    int closest_distance = -1;
    coord_def best_square{-1, -1};
    bool target_has_exclusions = false;
    std::vector<level_id> chain;  // the levels of the route being tried, so none comes twice
    int calls = 0;
};

int find_route_via_stairs(route_search& search, const level_id& level, int distance, const coord_def& arrival);

// On the target level the route may end at the arrival square: whether it does, and the
// length when it does (-1 none).
struct route_end {
    bool excluded = false;
    bool arrived = false;
    int length = -1;
};

route_end route_ending_here(route_search& search, const level_travel_info& record, bool on_player_level,
                            int distance, const coord_def& arrival) {
    const travel_target& target = search.target;
    // A route that arrives on an excluded square is given up altogether, not just its last leg.
    if (excluded_by(arrival, level_travel_exclusions(record)))
        return {true, false, -1};
    if (!target.has_square() || arrival == target.place.pos)
        return {false, true, distance};
    int d = -1;
    // Covers arrival by a staircase of the target level, whose distance to the target square was
    // worked out beforehand.
    for (const stair_info& stair : target_stair_distances)
        if (stair.position == arrival)
            d = stair.distance;
    // The player may stand on a square that is no staircase. The flood started from the player, so
    // it gives this distance directly.
    if (d == -1 && on_player_level)
        d = flood_distance(target.place.pos, arrival);
    // No way across this level is known, but a length of -1 still lets the caller try its other
    // staircases.
    if (d == -1)
        return {};
    // The whole route lies on the player's level, so the walk goes to the target square itself; a
    // shorter way by stairs can still replace it later.
    if (on_player_level && arrival == you.position())
        search.best_square = target.place.pos;
    return {false, false, distance + d};
}

// -1 stands for no route on both sides. On a tie the earlier route stays.
bool better(int candidate, int best) { return candidate != -1 && (best == -1 || candidate < best); }

// Steps 4.5: through the staircase's far end, when that is worth another search.
int route_beyond(route_search& search, const stair_info& stair, int cost) {
    const level_pos& far = stair.destination;
    if (far.id.depth >= 0) {
        const int d = level_distance(far.id, search.target.place.id);
        // Noted even if the exact arrival square is unknown, so find_travel_square learns of the
        // nearest level it could head for.
        if (d != -1 && (search.closest_distance == -1 || d < search.closest_distance)) {
            search.closest_distance = d;
            search.closest_level = far.id;
        }
    }
    if (!far.is_valid())
        return -1;
    if (stair_info* arrival = travel_cache.get_level_info(far.id).get_stair(far.pos)) {
        // The far staircase was already reached at this cost or less, so going on from it again
        // cannot give a shorter route.
        if (arrival->distance != -1 && arrival->distance <= cost)
            return -1;
        arrival->distance = cost;
    }
    return find_route_via_stairs(search, far.id, cost, far.pos);
}

// Gives the length of the best route found through this arrival square, counted from the player
// and so including distance, or -1 for none. Together with route_beyond it recurses one level at a
// time.
int find_route_via_stairs(route_search& search, const level_id& level, int distance, const coord_def& arrival) {
    const travel_target& target = search.target;
    // Three bounds on the recursion: total calls, levels in the route and no level twice. The last
    // one also keeps a route from coming back to the player's level.
    if (++search.calls > max_route_calls || static_cast<int>(search.chain.size()) >= max_route_levels ||
        std::find(search.chain.begin(), search.chain.end(), level) != search.chain.end())
        return -1;
    const bool on_player_level = level == current_level_id();
    const bool at_player = on_player_level && arrival == you.position();
    int best = -1;
    // This reference is kept while deeper calls ask the cache for other levels, so fetching
    // another record must not move this one.
    level_travel_info& record = travel_cache.get_level_info(level);
    if (level == target.place.id) {
        const route_end end = route_ending_here(search, record, on_player_level, distance, arrival);
        if (end.excluded)
            return -1;
        if (end.arrived)
            return distance;
        // A route that ends on this level is the one to beat; leaving by stairs and coming in
        // elsewhere may still be shorter.
        best = end.length;
    }
    const stair_info* from = record.get_stair(arrival);
    // On other levels only distances between staircases are on record, so an unknown arrival
    // staircase is a dead end. On the player's level the flood takes their place.
    if (!from && !on_player_level)
        return best;
    // Pushed after the early returns, and the loop leaves only by its end, so the pop below always
    // matches.
    search.chain.push_back(level);
    for (stair_info& stair : record.stairs) {
        if (stair.kind != stair_info::real_stair)
            continue;
        int e = from ? record.distance_between_stairs(from, &stair) : flood_distance(stair.position, you.position());
        if (e < 0)
            continue;
        e += distance;
        if (stair.distance != -1 && stair.distance <= e)
            continue;
        // Stored before the stair cost is added: arriving at 10 and walking 5 stores 15, and with
        // a stair cost of 1 the route goes on with 16.
        stair.distance = e;
        e += stair_cost();
        // Costs only grow along a route, so one that is already as long as the best is dropped
        // here.
        if (!better(e, best))
            continue;
        const level_pos far = stair.destination;
        const bool hatch = stair.feature == feat_escape_hatch_down || stair.feature == feat_escape_hatch_up;
        // When any square of the target level will do, an escape hatch is not taken as the last
        // step.
        if (hatch && !target.has_square() && far.id == target.place.id)
            continue;
        // Without a square to reach, taking the stairs is enough. If the target level has
        // exclusions the search goes on instead, so that route_ending_here can test the arrival
        // square.
        if (!target.has_square() && far.id == target.place.id && !search.target_has_exclusions) {
            best = e;
            // Only the call for the player's own square sets the result, since deeper calls look
            // at staircases on other levels.
            if (at_player)
                search.best_square = stair.position;
            continue;
        }
        const int beyond = route_beyond(search, stair, e);
        if (better(beyond, best)) {
            best = beyond;
            if (at_player)
                search.best_square = stair.position;
        }
    }
    search.chain.pop_back();
    return best;
}

}  // namespace

void populate_target_stair_distances(const travel_target& target) {
    // A copy, so the distances written below do not disturb the costs kept in the cache.
    target_stair_distances = travel_cache.get_level_info(target.place.id).stairs;
    if (!target.has_square()) {
        for (stair_info& stair : target_stair_distances)
            stair.distance = -1;
        return;
    }
    // Floods the level that is loaded now, so the target's level must be the current one. This
    // replaces the flood from the player, which find_travel_square makes anew.
    travel_find_route(target.place.pos, nullptr, nullptr);
    for (stair_info& stair : target_stair_distances)
        stair.distance = flood_distance(stair.position, target.place.pos);
}

bool load_target_stair_distances(const travel_target& target) {
    // Loading the target's map overwrites current_level, so the whole state is kept and put back
    // below, whether or not the load worked.
    const auto kept = std::make_unique<level_state>(current_level);
    const level_id& id = target.place.id;
    bool loaded = load_level_map(id.branch, absolute_depth(id.branch, id.depth));
    if (loaded) {
        const std::vector<travel_exclusion> own = current_exclusions;
        // The target level's own exclusions stand in while it is flooded, and the player's level
        // gets its own back afterwards.
        current_exclusions = travel_cache.get_level_info(id).exclusions;
        populate_target_stair_distances(target);
        current_exclusions = own;
        // A target level without recorded staircases counts as a failure even if its map loaded.
        loaded = !target_stair_distances.empty();
    }
    current_level = *kept;
    // Cleared before the markers are activated; the other way round, anything the activation
    // registers would be lost.
    dungeon_events.clear();
    current_level.markers.activate_all(false);
    return loaded;
}

bool find_travel_square(const travel_target& wanted, bool verbose) {
    // A copy, because a later round may replace the target by a nearer level.
    travel_target target = wanted;
    // Each round heads for a level nearer the target; the rounds are bounded all the same.
    for (int round = 0; round <= max_route_levels; ++round) {
        // Costs left from an earlier round would prune routes of this one, and the flood must
        // start at the player because the search reads it for the first leg.
        reset_stair_route_distances();
        travel_find_route(you.position(), nullptr, nullptr);
        route_search search(target);
        search.target_has_exclusions = !level_travel_exclusions(travel_cache.get_level_info(target.place.id)).empty();
        find_route_via_stairs(search, current_level_id(), 0, you.position());
        if (search.best_square != coord_def(-1, -1)) {
            you.auto_move.destination = search.best_square;
            return true;
        }
        const level_id here = current_level_id();
        const level_id closest = search.closest_level;
        const int direct = level_distance(here, target.place.id);
        // Gives up unless another known level is nearer to the target than this one. With 5 levels
        // from here and 2 from the closest the next round heads there; with 2 and 2 it stops. A
        // target with a square is never swapped for a mere level.
        if (search.closest_distance == -1 || closest == here || closest == target.place.id ||
            target.has_square() || !(direct == -1 || direct > search.closest_distance))
            break;
        // Head for the known level nearest to a level that cannot be reached yet.
        target = travel_target(level_pos(closest));
    }
    // Nothing is said when the player already stands on the target.
    if (verbose && (target.place.id != current_level_id() || target.place.pos != you.position()))
        mpr("Sorry, I don't know how to get there.");
    return false;
}
