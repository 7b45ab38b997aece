#include "monsters/monster_teleport.h"

#include "world/level_state.h"
#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_movement.h"
#include "monsters/monster_state.h"
#include "monsters/near_space.h"
#include "world/player.h"

namespace {

// Random cells of the inner 92 x 92 square are drawn this often before the square is searched
// in order; a level with no room at all leaves the monster where it is.
constexpr int teleport_draws = 10000;
constexpr int teleport_first = 10;
constexpr int teleport_span = 92;

bool teleport_target_ok(const monsters& monster, const coord_def& cell) {
    return current_level.monster_grid(cell) == NO_MONSTER && cell != you.grid_pos &&
           monster_can_stand_on(monster, current_level.feature_grid(cell));
}

bool find_teleport_target(const monsters& monster, coord_def& found) {
    for (int i = 0; i < teleport_draws; ++i) {
        const coord_def cell(random2(teleport_span) + teleport_first, random2(teleport_span) + teleport_first);
        if (teleport_target_ok(monster, cell)) {
            found = cell;
            return true;
        }
    }
    for (int x = teleport_first; x < teleport_first + teleport_span; ++x)
        for (int y = teleport_first; y < teleport_first + teleport_span; ++y)
            if (teleport_target_ok(monster, coord_def(x, y))) {
                found = coord_def(x, y);
                return true;
            }
    return false;
}

}  // namespace

bool monster_blink(monsters& monster) {
    int x = 0;
    int y = 0;
    if (!random_near_space(monster.x, monster.y, x, y, false, false))
        return false;
    monster_remove_enchantment(monster, ench_held, true);
    const coord_def old_cell = monster.pos();
    const auto index = &monster - &current_level.mons[0];
    if (current_level.monster_grid(old_cell) == index)
        current_level.monster_grid(old_cell) = NO_MONSTER;
    monster.set_position(coord_def(x, y));
    current_level.monster_grid(monster.pos()) = static_cast<unsigned char>(index);
    if (monster.perceptible_to_player())
        mark_monster_seen(monster);
    monster_redraw_move(monster, old_cell);
    monster_after_move(monster);
    return true;
}

void teleport_monster(monsters& monster, bool now, bool silent) {
    // TODO: the delayed teleport (now false) with its enchantment, and for the instant one the
    // messages, the mimic's new disguise, the seen marks, the arrival at the new cell and the
    // freeing from a net, once monster movement is built.
    (void)silent;
    if (!now)
        return;
    coord_def target;
    if (!find_teleport_target(monster, target))
        return;
    const auto index = &monster - &current_level.mons[0];
    if (current_level.monster_grid(monster.pos()) == index)
        current_level.monster_grid(monster.pos()) = NO_MONSTER;
    monster.x = static_cast<unsigned char>(target.x);
    monster.y = static_cast<unsigned char>(target.y);
    current_level.monster_grid(target) = static_cast<unsigned char>(index);
}
