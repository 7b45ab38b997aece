#include "monsters/monster_death.h"

#include "world/level_state.h"
#include "world/monster.h"
#include "monsters/monster_slot.h"
#include "world/player.h"

namespace {

bool killed_by_ally(int killer_index) {
    return killer_index >= 0 && killer_index < MAX_MONSTERS &&
           current_level.mons[killer_index].attitude == ATT_FRIENDLY;
}

}  // namespace

void kill_monster(monsters& monster, int killer, int killer_index, bool) {
    if (monster.type == -1)
        return;
    // Monsters that vanish were not killed.
    if (killer != kill_vanish && killer != kill_dismissed)
        you.kills->record_kill(monster, killer, killed_by_ally(killer_index));
    // TODO: the orc surrender, nets, the death messages and death effects by type, the god's
    // reaction, experience, notes, place statistics, the corpse, the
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
