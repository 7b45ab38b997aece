/*
 * Moves a monster by choosing a cell first and writing only afterwards, so a failed call leaves
 * the grid and the monster as they were.
 */
#include "monsters/monster_move_near.h"

#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int floor_feature = 67;
constexpr int point_draws = 50;
constexpr int edge_margin = 5;

bool is_floor(const coord_def& cell) { return current_level.feature_grid(cell) == floor_feature; }

bool draw_point(coord_def& point) {
    for (int draw = 0; draw < point_draws; ++draw) {
        // Drawn in a statement of its own so that x is always drawn before y; the order of two
        // draws among call arguments would be unspecified.
        const int x = random2(102) + 5;
        const coord_def cell(x, random2(102) + 5);
        if (is_floor(cell) && hex_distance(cell, coord_def(0, 0)) > 10) {
            point = cell;
            return true;
        }
    }
    return false;
}

bool qualifies(const coord_def& cell) {
    return inside_array_margin(cell.x, cell.y, edge_margin) && is_floor(cell) &&
           current_level.monster_grid(cell) == NO_MONSTER && cell != you.position();
}

}  // namespace

bool move_monster_near(monsters& monster, int x, int y) {
    coord_def point(x, y);
    if (point == coord_def(0, 0) && !draw_point(point))
        return false;
    coord_def chosen(-1, -1);
    int candidates = 0;
    for (const hex_vec& offset : hex_disc(1)) {
        const coord_def cell = (hex_pos(point) + offset).cell;
        // The nth qualifying cell replaces the choice with chance 1/n. With three, the first
        // survives with 1/2 * 2/3 = 1/3, like the others. The count must rise only for qualifying
        // cells, hence the order of the tests.
        if (qualifies(cell) && one_chance_in(++candidates))
            chosen = cell;
    }
    if (candidates == 0)
        return false;
    const coord_def old_cell = monster.position();
    // The monster must be an element of the level's own array, as its slot is worked out from its
    // address.
    const auto index = static_cast<unsigned char>(&monster - &current_level.mons[0]);
    if (in_bounds(old_cell) && current_level.monster_grid(old_cell) == index)
        current_level.monster_grid(old_cell) = NO_MONSTER;
    monster.set_position(chosen);
    current_level.monster_grid(chosen) = index;
    return true;
}
