// Dropping from the pack: one item at once, several over turns (the multidrop list), and
// the routine every drop goes through.
#pragma once

#include <vector>

#include "ui/inv_menu.h"

// What the multidrop activity still has to drop, in order; the drop menu's preselection.
extern std::vector<item_selection> multidrop_list;

// Drops quantity units (below 0 or above the stack: all) of the pack slot onto the player's
// cell; a worn piece is taken off first (with easy_unequip) and dropped by the drop_item
// activity. True when the item left the pack; slots outside the pack refuse.
bool drop_pack_item(int pack_slot, int quantity, bool try_offer);
// The d command.
void drop_command();
// The next entries of the multidrop list whose pack slot is empty go (slot -2 stays).
void discard_dropped_multidrop_entries();
// Drops the first entry of the multidrop list and removes it; nothing when it is empty.
void drop_next_multidrop_entry();
// The end of a drop_item activity: quantity of the pack slot, when it is still used.
void finish_item_drop(int pack_slot, int quantity);
