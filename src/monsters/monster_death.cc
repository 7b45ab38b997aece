#include "monsters/monster_death.h"

#include "core/level_state.h"
#include "monsters/monster.h"
#include "monsters/monster_slot.h"

void kill_monster(monsters& monster, int, int, bool) {
    if (monster.type == -1)
        return;
    // TODO: the orc surrender, nets, the death messages and death effects by type, the god's
    // reaction, experience, notes, the kill record and place statistics, the corpse, the
    // player's previous target, item drops and the redraw of the cell. Until then every death
    // is a dismissal: the monster's items go with it.
    monster_destroy_inventory(monster);
    monster_cleanup(monster);
}

void monster_cleanup(monsters& monster) {
    const int index = static_cast<int>(&monster - &current_level.mons[0]);
    monster_reset(monster);
    // TODO: the player's ally target (player::pet_target) that named it becomes none too.
    if (index < 0 || index >= MAX_MONSTERS)
        return;
    for (monsters& other : current_level.mons)
        if (other.foe == index)
            other.foe = NO_MONSTER;
}
