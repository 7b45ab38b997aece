// Monsters on their way to another level: each with the items it carries, kept per destination
// until that level is entered.
#pragma once

#include <list>
#include <map>

#include "core/fixed_array.h"
#include "core/place.h"
#include "items/item_record.h"
#include "monsters/monster.h"

// A monster and its nine items; copies copy both, the ghost record deeply.
struct monster_in_transit {
    monsters monster;
    FixedArray1D<item_record, NUM_MONSTER_SLOTS> items;
};

using monster_transit_list = std::list<monster_in_transit>;

// The monsters waiting for each level.
extern std::map<level_id, monster_transit_list, level_id_order> monster_transit_lists;
// Empties every list, for a new game.
void reset_monster_transit_lists();

// Adds a copy of the monster and of the level items it carries to the list of the destination.
void monster_send_to_level(const monsters& monster, const level_id& destination);
// The list waiting for a level, or null when there is none.
monster_transit_list* monster_transit_list_for(const level_id& destination);
