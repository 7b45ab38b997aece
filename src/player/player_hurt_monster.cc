/*
 * Applies direct damage to one monster and follows it through to its wound message or its death.
 */
#include "player/player_hurt_monster.h"

#include "monsters/monster_death.h"
#include "monsters/monster_state.h"
#include "monsters/monster_wounds.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"

bool player_hurt_monster(int monster_index, int damage) {
    if (damage <= 0 || monster_index < 0 || monster_index >= MAX_MONSTERS)
        return false;
    monsters& monster = current_level.mons[monster_index];
    // A dead monster is turned away here, so it cannot be killed a second time.
    if (!monster.is_alive())
        return false;
    hurt_monster(monster, damage);
    if (monster.hit_points > 0) {
        print_monster_wounds(monster);
        return false;
    }
    kill_monster(monster, kill_you, NO_MONSTER);
    return true;
}
