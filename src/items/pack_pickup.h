// Moving an item from the floor into the player's pack, as every pickup does.
#pragma once

// Up to quantity units of the level item (below 1 or above the stack: all of it) go into the
// pack, gold into the gold count. The number taken: fewer than asked when the weight allows no
// more, 0 when not one unit can be carried, -1 when no pack slot is free; 1 with nothing taken
// for the net that holds the player. quiet leaves out the messages.
int move_item_to_pack(int index, int quantity, bool quiet);
