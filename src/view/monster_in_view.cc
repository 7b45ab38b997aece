/*
 * Tells whether a monster has its foe within reach of sight, using real line of sight for the
 * player but only distance for another monster.
 */
#include "view/monster_in_view.h"

#include <cstdlib>

#include "core/level_state.h"
#include "monsters/monster.h"
#include "view/sight.h"

bool monster_near_foe(const monsters& monster, int foe) {
    if (foe == FOE_PLAYER)
        return see_grid(monster.x, monster.y);
    if (foe < 0 || foe >= MAX_MONSTERS)
        return false;
    const monsters& other = current_level.mons[foe];
    return other.is_alive() && std::abs(other.x - monster.x) <= 8 && std::abs(other.y - monster.y) <= 8;
}
