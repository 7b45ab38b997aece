// Walking the per-cell item chains of the level, and rebuilding them from the items' positions.
#pragma once

#include "world/level_state.h"

// A level slot index 0 to 499.
constexpr bool is_level_item_index(int index) { return index >= 0 && index < MAX_ITEMS; }

// Calls fn(index) for each item of the chain from head down, taking each item's link before
// the call so that fn may unlink or destroy it. The walk stops at an index outside the slots
// and after MAX_ITEMS steps, so a broken chain cannot loop for ever.
template <typename Fn>
void for_each_chain_item(int head, Fn&& fn) {
    int at = head;
    for (int steps = 0; steps < MAX_ITEMS && is_level_item_index(at); ++steps) {
        const int next = current_level.items[at].link;
        fn(at);
        at = next;
    }
}

// The chain of storage cell (x, y); the caller passes a cell of the grid.
template <typename Fn>
void for_each_cell_item(int x, int y, Fn&& fn) {
    for_each_chain_item(current_level.item_grid[x][y], fn);
}

// The number of items in the chain that starts at head.
int chain_length(int head);

// Every cell chain from the positions: items in use that are not at (0, 0) go on top of
// their cell in slot order, so the highest index ends on top; all others get no link.
void rebuild_item_chains();
// Writes each chain's cell into the x, y of its items.
void set_item_positions_from_chains();
