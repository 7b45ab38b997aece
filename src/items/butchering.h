// Whether the player's current activity is butchering a given floor item, and its corpse.
#pragma once

#include "world/item_record.h"

// An activity is in progress, it is butchering, and its target is this level item.
bool item_is_being_butchered(const item_record* item);

// The level item at index when it is a corpse under the player, else null: the butchering acts
// only on a corpse that still lies there, not on another one that reused the index elsewhere.
item_record* corpse_under_player(int index);
