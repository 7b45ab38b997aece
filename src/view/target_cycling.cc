/*
 * Finds the next cell of interest by walking hexagonal rings around the player.
 * find_next_target_cell turns the start into an offset from the player, lets spiral_step move that
 * offset, and offers each cell that is on screen and in bounds to the matcher. The matchers at the
 * end share one signature, so their last argument differs in meaning: unused for items, a search
 * key for features, a restriction for monsters.
 */
#include "view/target_cycling.h"

#include <bitset>

#include "world/level_state.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "monsters/monster_type_predicates.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "view/level_map_matches.h"
#include "world/map_memory.h"
#include "travel/stash_updates.h"
#include "view/view_conversions.h"
#include "ui/view_geometry.h"

namespace {

constexpr int cycle_radius = 8;
constexpr int window = 2 * cycle_radius + 1;
// A start off the cycle walks its own ring first: at most six steps per ring of the array.
constexpr int step_bound = 6 * hex_array_size + window * window;

// A ring ends at its east corner (r, 0, -r) and begins at (r - 1, 1, -r). The centre passes as the
// east corner of ring 0, so a forward step from it enters ring 1 at (0, 1, -1).
bool is_east_corner(const hex_vec& o) { return o.y == 0 && o.x == o.length(); }
bool is_first_of_ring(const hex_vec& o) {
    const int r = o.length();
    return r > 0 && o == hex_vec(r - 1, 1, -r);
}
// Its own inverse; it swaps the two senses of rotation, so the forward step can reuse the backward
// step's sextant rule.
hex_vec mirrored(const hex_vec& v) { return hex_vec(-v.z, -v.y, -v.x); }

// One step of the spiral; false when the walk ends without wrapping.
bool spiral_step(hex_vec& o, int step, bool wrap) {
    if (step > 0) {
        if (is_east_corner(o)) {
            const int r = o.length();
            if (r >= cycle_radius) {
                if (!wrap)
                    return false;
                o = hex_vec();
            } else {
                o = hex_vec(r, 1, -r - 1);
            }
            return true;
        }
        hex_vec m = mirrored(o);
        m -= hex_dir_northwest.rotated(hex_sextant_of(m));
        o = mirrored(m);
        return true;
    }
    if (o == hex_vec()) {
        if (!wrap)
            return false;
        o = hex_vec(cycle_radius, 0, -cycle_radius);
    } else if (is_first_of_ring(o)) {
        // From the first cell of ring r this lands on the east corner of ring r - 1: (2, 1, -3)
        // becomes (2, 0, -2).
        o += hex_vec(0, -1, 1);
    } else {
        o -= hex_dir_northwest.rotated(hex_sextant_of(o));
    }
    return true;
}

// Valid only within cycle_radius: x and y from -8 to 8 give 0 to 288, with the centre at 144.
int cycle_index(const hex_vec& o) { return (o.x + cycle_radius) * window + (o.y + cycle_radius); }

bool seen_or_remembered(int x, int y) {
    return grid_cell_seen(x, y) || (current_options.target_oos && map_memory_seen(x, y));
}

}  // namespace

bool find_next_target_cell(const hex_pos& from, coord_def& result, int step, target_matcher matcher, int data,
                           bool wrap) {
    const hex_pos player(you.grid_pos);
    const hex_vec start = from - player;
    hex_vec o = start;
    std::bitset<window * window> passed;
    for (int steps = 0; steps < step_bound; ++steps) {
        if (!spiral_step(o, step, wrap) || o == start)
            return false;
        // A start beyond the cycle is never met again after wrapping, so the first repeated cell
        // ends the walk instead. The length test keeps the index inside the bitset.
        if (o.length() <= cycle_radius) {
            if (passed[cycle_index(o)])
                return false;
            passed[cycle_index(o)] = true;
        }
        const hex_pos c = player + o;
        // Skipped cells still use up a step. The bounds test must come before the matcher, which
        // may index level arrays directly.
        if (!grid_in_view_window(view_geometry, c) || !in_bounds(c))
            continue;
        if (matcher(c.cell.x, c.cell.y, data)) {
            result = c.cell;
            return true;
        }
    }
    return false;
}

bool cell_has_items_to_target(int x, int y, int) {
    // The level must still hold an item here, so a remembered stash that is now empty doesn't
    // match.
    if (current_level.item_grid[x][y] == NO_ITEM)
        return false;
    return grid_cell_seen(x, y) || (current_options.target_oos && is_tracked_stash_at(x, y));
}

bool cell_has_feature_to_target(int x, int y, int key) {
    return seen_or_remembered(x, y) && level_map_cell_matches(key, x, y);
}

bool cell_has_monster_to_target(int x, int y, int restriction) {
    // Enemy cycling goes on to the monster tests for the player's own cell instead of accepting
    // it.
    if (restriction != 1 && coord_def(x, y) == you.grid_pos)
        return true;
    const monsters* monster = monster_at(coord_def(x, y));
    if (!monster || !grid_cell_seen(x, y))
        return false;
    // Mimics are refused under each restriction, including "any".
    if (!player_monster_visible(*monster) || monster_type_is_mimic(monster->type))
        return false;
    if (restriction == 0)
        return true;
    const bool friendly = monster_is_friendly(*monster);
    if (restriction == 2)
        return friendly;
    if (friendly)
        return false;
    return current_options.target_zero_exp || !monster_type_flag(monster->type, mf_inanimate);
}
