#include "monsters/monster_slot.h"

#include "core/level_state.h"
#include "items/level_item_removal.h"
#include "monsters/monster.h"

void monster_destroy_inventory(monsters& monster) {
    for (short& slot : monster.inventory) {
        if (slot != NO_ITEM) {
            destroy_level_item(slot, false);
            slot = NO_ITEM;
        }
    }
}

void monster_reset(monsters& monster) {
    monster_destroy_inventory(monster);
    // TODO: clear the enchantments and drop the ghost record, and reset hit points, armour
    // class, evasion, attitude, experience and number, once the record holds them.
    if (in_bounds(monster.x, monster.y))
        current_level.monster_grid[monster.x][monster.y] = NO_MONSTER;
    monster.type = -1;
    monster.hit_dice = 0;
    monster.energy = 0;
    monster.x = 0;
    monster.y = 0;
    monster.behaviour = 0;
    monster.foe = NO_MONSTER;
    monster.flags = 0;
}
