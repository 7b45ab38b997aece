// Whether the player's current activity is butchering a given floor item.
#pragma once

#include "items/item_record.h"

// An activity is in progress, it is butchering, and its target is this level item.
bool item_is_being_butchered(const item_record* item);
