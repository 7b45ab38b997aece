// Emptying monster slots and the items they carry, and giving a slot its ghost record.
#pragma once

class monsters;
struct ghost_record;

// Destroys the carried items, clears the enchantments and the ghost record, puts the reset
// values back and clears the monster's cell in the monster grid when it lies inside the map.
void monster_reset(monsters& monster);

// Destroys every item in the nine slots and marks the slots empty.
void monster_destroy_inventory(monsters& monster);

// Replaces the ghost record by a copy of the given one.
void monster_set_ghost(monsters& monster, const ghost_record& record);

// Resets all 200 slots of the current level, for a new game or a new level.
void reset_monster_slots();
