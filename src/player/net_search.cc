#include "player/net_search.h"

#include "world/level_state.h"
#include "items/item_kinds.h"

int find_net_at(int x, int y, bool holding_only) {
    if (x < 0 || y < 0 || x >= hex_array_size || y >= hex_array_size)
        return NO_ITEM;
    // The stack is a chain through the item records; a bound keeps a broken chain finite.
    int index = current_level.item_grid[x][y];
    for (int steps = 0; index >= 0 && index < MAX_ITEMS && steps < MAX_ITEMS; ++steps) {
        const item_record& item = current_level.items[index];
        const bool net = item.item_class == ICLASS_MISSILE && item.kind == MI_THROWING_NET;
        if (net && (!holding_only || item.plus2 != 0))
            return index;
        index = item.link;
    }
    return NO_ITEM;
}
