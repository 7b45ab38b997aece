// Where the player arrives on a level.
#include "levelgen/arrival_position.h"

#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "leveldesign/plain_map_markers.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "names/travel_terrain.h"

namespace {

// 2 * 112 * 112 + 1: beyond every cell.
constexpr int no_distance_yet = 25089;

// Passability for the fill in hatch_arrival_cell: traps and secret doors let it through as well,
// so floor lying behind them can still be chosen.
bool hatch_fill_test(const hex_pos& p) {
    const int f = current_level.feature_grid(p);
    return feature_is_traversable(f) || feature_is_trap(f) || f == feat::secret_door;
}

// The second remainder serves negative v, whose first remainder is zero or below: -1 becomes
// hex_array_size - 1.
int wrapped(int v) { return ((v % hex_array_size) + hex_array_size) % hex_array_size; }

// The i-th column or row of the search around o: o, o + 1, o - 1, o + 2, ...
int around(int o, int i) {
    // Odd i goes up and even i goes down: i = 3 gives o + 2, i = 4 gives o - 2. The offsets for i
    // below hex_array_size are consecutive integers, so after wrapping no column or row comes up
    // twice.
    const int s = i % 2 == 1 ? 1 : -1;
    return wrapped(o + s * ((i + 1) / 2));
}

// Chooses among the cells the visit offers: nearest to origin, or uniformly.
struct arrival_choice {
    coord_def origin;
    bool closest;
    coord_def chosen;
    // Callers test this rather than chosen to learn whether the search met anything; it also sets
    // the odds of the uniform choice.
    int found = 0;
    int best_distance = no_distance_yet;

    void offer(const coord_def& cell) {
        ++found;
        if (closest) {
            const int d = (cell - origin).squared_length();
            // Strictly less, so among equally near cells the first one offered stays.
            if (d < best_distance) {
                best_distance = d;
                chosen = cell;
            }
        } else if (one_chance_in(found)) {
            // The k-th candidate replaces the choice with chance 1/k, which leaves all n equally
            // likely without storing them. With three, the first survives with 1/2 * 2/3 = 1/3.
            chosen = cell;
        }
    }
};

template <typename Wanted>
void search_around(arrival_choice& choice, Wanted wanted) {
    for (int i = 0; i < hex_array_size; ++i) {
        const int x = around(choice.origin.x, i);
        for (int j = 0; j < hex_array_size; ++j) {
            const int y = around(choice.origin.y, j);
            if (wanted(current_level.feature_grid[x][y]))
                choice.offer(coord_def(x, y));
        }
    }
}

// Last resort of general_search. It draws uniformly whatever closest was, accepts features
// numbered from floor upwards, and outside LEVEL_DUNGEON leaves out cells masked BMASK_VAULT.
coord_def search_floor(const coord_def& origin) {
    arrival_choice choice{origin, false, coord_def()};
    const bool special = you.level_type != LEVEL_DUNGEON;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (current_level.feature_grid[x][y] >= feat::floor &&
                (!special || map_mask_allows(coord_def(x, y), BMASK_VAULT)))
                choice.offer(coord_def(x, y));
    return choice.chosen;
}

// Three searches, each run only when the one before found nothing: the exact feature, then
// numbered stairs in the same direction, then search_floor.
coord_def general_search(int ch, bool closest) {
    const coord_def you_at = you.position();
    // The player's position may be out of bounds here; (0, 0) then serves as the centre of the
    // search.
    const coord_def origin = in_bounds(you_at) ? you_at : coord_def();
    arrival_choice exact{origin, closest, coord_def()};
    search_around(exact, [ch](int f) { return f == ch; });
    if (exact.found)
        return exact.chosen;
    const bool up = ch > feat::rock_stairs_down;
    arrival_choice same_way{origin, closest, coord_def()};
    // Both ranges include their ends and rely on the stair features being numbered without gaps
    // between them.
    search_around(same_way, [up](int f) {
        return up ? f >= feat::stone_stairs_up_i && f <= feat::rock_stairs_up
                  : f >= feat::stone_stairs_down_i && f <= feat::rock_stairs_down;
    });
    if (same_way.found)
        return same_way.chosen;
    return search_floor(origin);
}

// A marker alone is not enough: the grid must still show the feature at its cell. The bounds test
// comes first so that the grid is read only for a cell inside.
bool marker_holds(const coord_def& c, int feature) {
    return in_bounds(c) && current_level.feature_grid(c) == feature;
}

}  // namespace

void nearest_floor_finder::operator()(const coord_def& cell) {
    if (current_level.feature_grid(cell) != feat::floor)
        return;
    const int d = (cell - origin).squared_length();
    // The -1 test must come first, as no squared distance is below -1 and nothing would ever be
    // accepted.
    if (best_distance == -1 || d < best_distance) {
        best_distance = d;
        best = cell;
    }
}

coord_def hatch_arrival_cell() {
    // Must precede the fills, since hex_flood_fill enters only cells whose distance is 0.
    reset_travel_point_distance();
    refresh_travel_terrain(travel_movement{});
    // One finder is passed by reference to every fill, so its best cell is the nearest over all
    // the staircases' areas together.
    nearest_floor_finder finder{you.position(), coord_def()};
    // The labels stay between fills: a staircase already reached by an earlier one is skipped and
    // its area is not walked again.
    for (int y = 0; y < hex_array_size; ++y)
        for (int x = 0; x < hex_array_size; ++x)
            if (travel_point_distance[x][y] == 0 &&
                feature_is_stone_stair(current_level.feature_grid[x][y]))
                hex_flood_fill(hex_pos(x, y), 1, finder, hatch_fill_test);
    return finder.best;
}

coord_def find_feature_marker(int feature) {
    // The type test has to stand before the cast, as only a MAT_FEATURE marker is read as a
    // map_feature_marker.
    for (const map_marker* marker : current_level.markers.get_all(MAT_ANY))
        if (marker->type() == MAT_FEATURE &&
            static_cast<const map_feature_marker*>(marker)->feature == feature)
            return marker->pos;
    return coord_def();
}

coord_def find_labyrinth_marker() { return find_feature_marker(feat::enter_labyrinth); }

// Tries the place special to the stair feature first; a branch that yields no usable cell falls
// through to general_search.
coord_def find_arrival_position(int stair_feature, bool closest) {
    int ch = stair_feature;
    if (feature_is_escape_hatch(ch)) {
        const coord_def c = hatch_arrival_cell();
        if (in_bounds(c))
            return c;
    } else if (ch == feat::stone_arch) {
        const coord_def c = find_feature_marker(feat::stone_arch);
        if (marker_holds(c, feat::stone_arch))
            return c;
    } else if (ch == feat::enter_labyrinth) {
        const coord_def c = find_labyrinth_marker();
        if (in_bounds(c))
            return c;
        // Without a usable marker the search is for plain floor instead of another entrance.
        ch = feat::floor;
    } else if (ch == your_branch().exit_stairs) {
        // The marker is looked up under stone_stairs_up_i, but the grid at its cell must hold the
        // branch's own exit feature.
        const coord_def c = find_feature_marker(feat::stone_stairs_up_i);
        if (marker_holds(c, ch))
            return c;
    }
    return general_search(ch, closest);
}
