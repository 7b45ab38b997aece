// What a mimic looks like: the item it imitates and that item's colour.
#pragma once

#include "world/item_record.h"

class monsters;

// Fills the item a mimic shows itself as.
void mimic_disguise_item(const monsters& monster, item_record& item);
int mimic_disguise_colour(const monsters& monster);
