// A monster leaving the level for good: killed, banished or dismissed.
#pragma once

#include "world/killer_kind.h"

class monsters;

// The one way a monster leaves the level for good: its message, notes, kill record and place
// statistics, corpse and dropped items, then the emptied slot. quiet suppresses every message.
// killer_index: a monster slot, -1999 an unnamed ally, anything else nobody.
void kill_monster(monsters& monster, int killer, int killer_index, bool quiet = false);

// Empties the slot; every monster whose foe it was, and the player's ally target, get none.
void monster_cleanup(monsters& monster);

// A monster's kill (2 or 4) by an ally, the unnamed ally, or one the player's side confused.
bool killed_by_player_side(int killer, int killer_index);
// A corpse of the monster's species on its cell, one time in two, unless the species leaves
// none, the cell is lava or deep water or no item slot is free above a reserve of 50. Draws.
bool place_monster_corpse(const monsters& monster);
// Its nine slots onto its cell, last slot first; destroyed with a splash on lava or deep
// water. mark: each item gets the monster as its origin unless one is recorded.
void monster_drop_items(monsters& monster, bool mark);
