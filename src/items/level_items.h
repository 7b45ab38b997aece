// The items of the level: slot quantities, putting items on cells with merging and splitting,
// moving and emptying whole cells, and which items the level may cull.
#pragma once

#include "core/hex_geometry.h"
#include "world/item_record.h"

// The slot index of a record of current_level.items.
int level_item_index(const item_record& item);
// A default record; NO_ITEM and indices off the table are ignored.
void reset_level_item(int index);
void add_level_item_quantity(int index, int amount);
// Below the quantity: the quantity drops and the answer is false. Otherwise the item is
// destroyed and the answer is true.
bool decrease_level_item_quantity(int index, int amount);

// Puts the item on cell (x, y). A stackable item merges into the first equal stack above it
// there, and index becomes that stack. An unstackable multiple is split into single items;
// when the level runs out of slots during the split, the units not yet placed stay where
// they were with the record index, and only the copies made lie on the cell. moved (when
// given) receives the number of units now on the cell. False for NO_ITEM, a free record, a
// stackable item already on the cell below no equal stack, or a split that placed nothing.
bool move_item_to_grid(int& index, int x, int y, int* moved = nullptr);
// False when the source cell is empty; otherwise its top item goes to the target cell.
bool move_top_item_to_cell(int from_x, int from_y, int to_x, int to_y);
// The whole source stack goes on top of the target's, which stays below it; the source
// cell becomes empty.
void move_cell_items(int from_x, int from_y, int to_x, int to_y);
// Every item of the cell becomes dropped by the player and not thrown.
void mark_cell_items_dropped(const coord_def& cell);
// An Orb or a fixed artefact is recorded as lost in the Abyss; other items change nothing.
void mark_lost_in_abyss(const item_record& item);
// Empties the cell for good: its items become free records; an Orb or a fixed artefact
// among them is recorded as lost in the Abyss.
void destroy_cell_items(int x, int y);
// Not food, the Orb or a rune.
bool item_may_be_culled(int index);
