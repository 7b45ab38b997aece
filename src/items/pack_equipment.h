// Whether an item sits in the player's pack, and which equipment slot holds it.
#pragma once

#include "world/item_record.h"

// The item's position is (-1, -1).
bool item_is_in_pack(const item_record& item);
// The equipment slot 0 to 9 that holds this pack item; -1 when none or not in the pack.
int pack_item_equip_slot(const item_record& item);
