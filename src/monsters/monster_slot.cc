/*
 * Empties monster slots so that they can be used again, either one at a time or for the whole
 * level. A reset first releases what the monster holds elsewhere, its items and its grid cell, and
 * then overwrites the fields that led to them.
 */
#include "monsters/monster_slot.h"

#include "core/global_resets.h"
#include "world/level_state.h"
#include "items/level_item_removal.h"
#include "world/monster.h"

void monster_destroy_inventory(monsters& monster) {
    for (short& slot : monster.inventory) {
        // Marking the slot empty keeps a second call from destroying the same item twice.
        if (slot != NO_ITEM) {
            destroy_level_item(slot, false);
            slot = NO_ITEM;
        }
    }
}

// Speed, target, spells, colour, foe memory and god stay as they were.
void monster_reset(monsters& monster) {
    monster_destroy_inventory(monster);
    monster.enchantments.clear();
    if (in_bounds(monster.x, monster.y))
        current_level.monster_grid[monster.x][monster.y] = NO_MONSTER;
    // This value is what marks the slot as free to the search for a new monster's slot.
    monster.type = -1;
    monster.hit_points = 0;
    monster.max_hit_points = 0;
    monster.hit_dice = 0;
    monster.armour_class = 0;
    monster.evasion = 0;
    monster.energy = 0;
    monster.x = 0;
    monster.y = 0;
    monster.attitude = ATT_HOSTILE;
    monster.behaviour = BEH_SLEEP;
    monster.foe = NO_MONSTER;
    monster.flags = 0;
    monster.experience = 0;
    monster.number = 0;
    monster.ghost.reset();
}

void monster_set_ghost(monsters& monster, const ghost_record& record) { monster.ghost.set(record); }

void reset_monster_slots() {
    for (monsters& monster : current_level.mons)
        monster_reset(monster);
}

// The monsters of current_level, after the level itself is rebuilt.
static const global_reset_registration reset_monster_slots_registration(190, reset_monster_slots, {});
