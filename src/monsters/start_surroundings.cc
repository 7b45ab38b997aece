/*
 * Empties the player's view at the start of a game by dismissing the monsters there. While the
 * tutorial's first item hint is still pending, a second pass also removes the items in view.
 */
#include "monsters/start_surroundings.h"

#include "describe/tutorial.h"
#include "items/level_item_removal.h"
#include "monsters/monster_death.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int tutorial_first_item_hint = 0;

}  // namespace

void clear_start_surroundings() {
    for (monsters& monster : current_level.mons) {
        // Free slots are skipped, and so is a monster on the player's own cell.
        if (monster.type == -1 || monster.pos() == you.grid_pos)
            continue;
        // Both tests are needed: a cell must lie within the window radius and also be in line of
        // sight.
        if (hex_distance(monster.pos(), you.grid_pos) > sight_window_radius || !see_grid(monster.pos()))
            continue;
        if (monster_type_flag(monster.type, mf_inanimate))
            continue;
        kill_monster(monster, kill_dismissed, NO_MONSTER, true);
    }
    // A tutorial's first item is one the player walks up to.
    if (!tutorial_hint_pending(tutorial_first_item_hint))
        return;
    for (int i = 0; i < MAX_ITEMS; ++i) {
        const item_record& item = current_level.items[i];
        // Unused records and items without a place on the map are passed over before the sight
        // test; an item under the player stays.
        if (!item_record_in_use(item) || !in_bounds(item.x, item.y) || coord_def(item.x, item.y) == you.grid_pos)
            continue;
        if (hex_distance(coord_def(item.x, item.y), you.grid_pos) <= sight_window_radius && see_grid(item.x, item.y))
            destroy_level_item(i, false);
    }
}
