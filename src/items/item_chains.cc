// Walking the per-cell item chains of the level, and rebuilding them from the items' positions.
#include "items/item_chains.h"

int chain_length(int head) {
    int length = 0;
    for_each_chain_item(head, [&](int) { ++length; });
    return length;
}

void rebuild_item_chains() {
    current_level.item_grid.init(NO_ITEM);
    for (int i = 0; i < MAX_ITEMS; ++i) {
        item_record& item = current_level.items[i];
        const bool on_a_cell = item_record_in_use(item) && !(item.x == 0 && item.y == 0);
        // A position off the grid (from a damaged file) can hold no chain.
        if (!on_a_cell || !inside_array_margin(item.x, item.y, 0)) {
            item.link = NO_ITEM;
            continue;
        }
        int& head = current_level.item_grid[item.x][item.y];
        item.link = static_cast<short>(head);
        head = i;
    }
}

void set_item_positions_from_chains() {
    for (int x = 0; x < hex_array_size; ++x) {
        for (int y = 0; y < hex_array_size; ++y) {
            for_each_cell_item(x, y, [&](int i) {
                current_level.items[i].x = static_cast<short>(x);
                current_level.items[i].y = static_cast<short>(y);
            });
        }
    }
}
