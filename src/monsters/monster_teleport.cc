#include "monsters/monster_teleport.h"

#include "world/level_state.h"
#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_habitat.h"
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

bool monster_blink(monsters&) {
    // TODO: the blink search and move, once monster movement is built; until then no cell
    // is ever found.
    return false;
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
