/*
 * Moves an ally out of the way of a player who is stepping onto its cell. The refusals (net,
 * dangerous ground, nowhere to go) all come before anything is changed, so a false result leaves
 * the level as it was. On success only the monster has been moved, and until the caller moves the
 * player both may share a cell.
 */
#include "monsters/player_swap.h"

#include "core/hex_region.h"
#include "core/random.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "player/player_water.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

// The player's cell, or else a random free neighbour the monster can stand on; false when none.
bool destination(const monsters& monster, coord_def& out) {
    if (monster_can_stand_on(monster, current_level.feature_grid(you.grid_pos))) {
        out = you.grid_pos;
        return true;
    }
    int count = 0;
    for (const hex_vec& offset : hex_disc(1)) {
        const coord_def cell = (hex_pos(you.grid_pos) + offset).cell;
        if (!inside_array_margin(cell.x, cell.y, 0) || current_level.monster_grid(cell) != NO_MONSTER ||
            !monster_can_stand_on(monster, current_level.feature_grid(cell)))
            continue;
        // Picks evenly among the candidates in one pass: the first is always taken, the second
        // replaces it with chance 1/2, the third with 1/3, so each ends up with 1/3.
        if (one_chance_in(++count))
            out = cell;
    }
    return count > 0;
}

}  // namespace

bool swap_with_monster(monsters& monster) {
    if (monster_is_caught(monster)) {
        monster_text_message(monster, " is held in a net!");
        return false;
    }
    if (feature_endangers_player(current_level.feature_grid(monster.pos())) &&
        !ask_yes_no("Do you really want to step there?", false, 'n'))
        return false;
    coord_def cell;
    if (!destination(monster, cell)) {
        monster_text_message(monster, " resists.");
        return false;
    }
    mpr("You swap places.");
    const coord_def old_cell = monster.pos();
    // The monster grid stores slot numbers, so the monster must be an element of the level's own
    // array for this subtraction to be valid.
    const auto index = &monster - &current_level.mons[0];
    // The old cell is cleared only if it still names this monster, so another monster's entry
    // there is not erased.
    if (current_level.monster_grid(old_cell) == index)
        current_level.monster_grid(old_cell) = NO_MONSTER;
    monster.set_position(cell);
    current_level.monster_grid(cell) = static_cast<unsigned char>(index);
    return true;
}
