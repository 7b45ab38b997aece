// Picking up from the player's cell: one item, item by item, by menu, and by itself on
// arrival.
#pragma once

// The level item (0 to 499, in use; anything else refuses) with quantity units (below 1 or
// above the stack: all). True when something was taken; false for the net that holds the
// player, which stays.
bool pickup_single_item(int level_index, int quantity);
// "Select items to pick up" over the item and the rest of its cell's chain.
void pickup_menu(int first_index);
// The , and g command.
void pickup_command();
// The automatic pickup pass on the player's cell; clears the pending flag.
void autopickup_here();
// Autoinscribes the cell's items, then autopickup_here.
void pickup_on_arrival();
