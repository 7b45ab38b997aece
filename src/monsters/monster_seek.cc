/*
 * Keeps a monster's foe and target cell current and moves it one hex at a time.
 * update_monster_behaviour writes the target, monster_step_toward_target turns it into a unit
 * direction, and monster_move tries the direction held in monster_move_step, which must be set
 * beforehand. Position changes go through step_to, which keeps the monster's coordinates and
 * monster_grid in agreement.
 */
#include "monsters/monster_seek.h"

#include "monsters/monster_movement.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_turn.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/terrain_features.h"

namespace {

void head_for(monsters& monster, const coord_def& cell) {
    monster.target_x = static_cast<unsigned char>(cell.x);
    monster.target_y = static_cast<unsigned char>(cell.y);
}

bool sees_player(const monsters& monster) {
    return monster_near_foe(monster, FOE_PLAYER) && monster_sees_invisible_player(monster);
}

bool free_for(const monsters& monster, const coord_def& cell) {
    // The bounds test comes first because the grid reads need a valid cell.
    if (!in_bounds(cell) || feature_is_solid(current_level.feature_grid(cell)))
        return false;
    if (cell == you.grid_pos || current_level.monster_grid(cell) != NO_MONSTER)
        return false;
    return cell != monster.pos();
}

// The old cell is saved before the coordinates change, as the redraw still needs it. The slot
// number comes from subtracting addresses, so monster must be an element of current_level.mons.
void step_to(monsters& monster, const coord_def& cell) {
    const coord_def old_cell = monster.pos();
    current_level.monster_grid(old_cell) = NO_MONSTER;
    monster.x = static_cast<unsigned char>(cell.x);
    monster.y = static_cast<unsigned char>(cell.y);
    current_level.monster_grid(cell) = static_cast<unsigned char>(&monster - &current_level.mons[0]);
    monster_after_move(monster);
    monster_redraw_move(monster, old_cell);
}

}  // namespace

void update_monster_behaviour(monsters& monster) {
    if (monster.behaviour == BEH_SLEEP)
        return;
    if (monster.foe == FOE_PLAYER || monster.foe == NO_MONSTER) {
        // With the player unseen, the old target stays, so the next step still leads toward the
        // cell last aimed at.
        if (!sees_player(monster))
            return;
        monster.foe = FOE_PLAYER;
        monster.behaviour = BEH_SEEK;
        head_for(monster, you.grid_pos);
        return;
    }
    const monsters& foe = current_level.mons[monster.foe];
    if (foe.is_alive() && hex_distance(foe.pos(), monster.pos()) <= sight_window_radius)
        head_for(monster, foe.pos());
}

hex_vec monster_step_toward_target(const monsters& monster) {
    const hex_pos here(monster.pos());
    const hex_pos target(coord_def(monster.target_x, monster.target_y));
    const hex_vec way = target - here;
    return way == hex_zero ? hex_zero : hex_step_toward(way);
}

bool monster_move(monsters& monster) {
    if (monster_move_step == hex_zero)
        return false;
    const hex_pos here(monster.pos());
    const coord_def target(monster.target_x, monster.target_y);
    for (int turn : {0, 1, -1}) {
        const coord_def cell = (here + monster_move_step.rotated(turn)).cell;
        // A side direction must bring the monster strictly closer: from distance 3, a cell at
        // distance 3 is skipped and one at 2 is tried. The straight step has no such test.
        if (turn != 0 && hex_distance(cell, target) >= hex_distance(monster.pos(), target))
            continue;
        if (free_for(monster, cell)) {
            step_to(monster, cell);
            return true;
        }
    }
    return false;
}
