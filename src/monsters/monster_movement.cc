#include "monsters/monster_movement.h"

#include "monsters/monster.h"
#include "monsters/monster_terrain_effects.h"

void monster_after_move(monsters& monster) {
    // TODO: fire the dungeon event mons_move (bit 2) at the monster's cell, once dungeon
    // events are built.
    monster_trigger_trap(monster);
    if (monster.is_alive())
        monster_fall_in_pool(monster, 6, 0);
}
