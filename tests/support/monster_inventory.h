// Items for monster tests: one put on a floor cell of the current level, or handed straight
// into a monster's inventory slot.
#pragma once

#include "core/hex_geometry.h"
#include "items/level_item_slots.h"
#include "items/level_items.h"
#include "world/level_state.h"
#include "world/monster.h"

// The item in a free level slot, on top of the cell's stack; its index.
inline int put_on_floor(const item_record& item, const coord_def& cell) {
    int index = get_free_item_slot(0);
    current_level.items[index] = item;
    current_level.items[index].x = current_level.items[index].y = 0;
    current_level.items[index].link = NO_ITEM;
    move_item_to_grid(index, cell.x, cell.y);
    return index;
}

// The item in a free level slot, held by the monster in its inventory slot, not equipped.
inline int hand_to(monsters& monster, int slot, const item_record& item) {
    const int index = get_free_item_slot(0);
    current_level.items[index] = item;
    current_level.items[index].x = current_level.items[index].y = 0;
    current_level.items[index].link = NO_ITEM;
    monster.inventory[slot] = static_cast<short>(index);
    return index;
}
