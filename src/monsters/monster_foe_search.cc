/*
 * Picks a foe for a monster by walking outward over the cells round it, and answers whether a
 * monster counts as fighting. The search reads the searcher's friendliness once and hands it to
 * the test of each cell. That test writes the foe itself, so the walk has only to stop on true.
 */
#include "monsters/monster_foe_search.h"

#include "core/hex_region.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "player/rest_safety.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int search_radius = 8;

}  // namespace

bool monster_foe_at_cell(monsters& monster, int x, int y, bool friendly, bool indifferent) {
    // Rings near the level's edge reach beyond it, so the bounds come before the grid is read.
    if (!in_bounds(x, y))
        return false;
    const coord_def cell(x, y);
    // A player standing here unperceived does not end the test; the monster grid is still asked.
    if (!friendly && !indifferent && cell == you.grid_pos && monster_sees_invisible_player(monster)) {
        monster.foe = FOE_PLAYER;
        return true;
    }
    const int slot = current_level.monster_grid(cell);
    if (slot == NO_MONSTER || slot >= MAX_MONSTERS)
        return false;
    const monsters& other = current_level.mons[slot];
    // Radius 0 is the searcher's own cell, so it has to rule itself out.
    if (&other == &monster || !monster_perceives_monster(monster, other))
        return false;
    if (monster_is_friendly(other) != friendly || (indifferent && !monster_is_indifferent(other))) {
        monster.foe = slot;
        return true;
    }
    return false;
}

void monster_find_foe(monsters& monster) {
    const bool friendly = monster_is_friendly(monster);
    const bool indifferent = monster_is_indifferent(monster);
    const hex_pos here(monster.pos());
    for (int radius = 0; radius <= search_radius; ++radius)
        for (const hex_vec& offset : hex_ring(radius, 0)) {
            const coord_def cell = (here + offset).cell;
            if (monster_foe_at_cell(monster, cell.x, cell.y, friendly, indifferent))
                return;
        }
}

bool monster_in_combat(const monsters& monster) {
    return monster_in_combat(monster, monster_near_foe(monster, FOE_PLAYER));
}

bool monster_in_combat(const monsters& monster, bool in_view) {
    if (monster_is_friendly(monster))
        return !in_view || !safe_to_rest(false);
    return in_view;
}
