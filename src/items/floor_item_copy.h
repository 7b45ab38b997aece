// Putting a copy of an item on a cell of the floor, as a drop or a split does.
#pragma once

#include "world/item_record.h"

// A copy of quantity units (-1 all; 0 does nothing and answers false) on cell (x, y): a
// stackable item joins the first equal stack of the cell, anything else takes a new slot.
// A copy dropped by the player is marked dropped and not thrown, remembers the pack letter
// of its slot and gets an unknown origin. False when no slot is free.
bool copy_item_to_grid(const item_record& item, int x, int y, int quantity, bool dropped_by_player);
