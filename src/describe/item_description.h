// The long description of an item, shown in a popup.
#pragma once

#include "world/item_record.h"

// Shows the description and waits for a key; allow_inscribe offers to inscribe the item.
// TODO: the description texts, the item's properties and the inscription prompt come with the
// description databases.
void show_item_description(const item_record& item, bool allow_inscribe);
