// What a mimic looks like: the item it imitates and that item's colour.
#pragma once

#include "world/item_record.h"

class monsters;

// Fills the item a mimic shows itself as, at its cell and never placed on the level: its kind
// and look follow from the cell alone, so the same mimic on the same cell always looks the
// same. A type that is no item mimic shows as a pile of gold.
void mimic_disguise_item(const monsters& monster, item_record& item);
// 7 for a scroll mimic, 14 for gold, else the colour of its disguise.
int mimic_disguise_colour(const monsters& monster);
