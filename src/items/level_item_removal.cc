#include "items/level_item_removal.h"

#include "world/level_state.h"
#include "items/artefact.h"
#include "world/item_record.h"
#include "world/monster.h"

namespace {

bool valid_level_item(int index) {
    return index >= 0 && index < MAX_ITEMS && item_record_in_use(current_level.items[index]);
}

void leave_unlinked(item_record& item) {
    item.x = 0;
    item.y = 0;
    item.link = NO_ITEM;
}

}  // namespace

void unlink_level_item(int index) {
    if (!valid_level_item(index))
        return;
    item_record& item = current_level.items[index];
    if (item.x == 0 && item.y == 0) {
        for (monsters& m : current_level.mons) {
            if (m.type == -1)
                continue;
            for (short& slot : m.inventory) {
                if (slot == index) {
                    slot = NO_ITEM;
                    leave_unlinked(item);
                    return;
                }
            }
        }
        return;
    }
    // Positions come from outside data (level files); a cell off the grid has no chain.
    if (!inside_array_margin(item.x, item.y, 0))
        return;
    int& head = current_level.item_grid[item.x][item.y];
    if (head == index) {
        head = item.link;
        leave_unlinked(item);
        return;
    }
    // The walk ends at the first link that leaves the slots, and after as many steps as there
    // are slots, so a broken chain cannot loop for ever.
    int at = head;
    for (int steps = 0; steps < MAX_ITEMS && at >= 0 && at < MAX_ITEMS; ++steps) {
        item_record& above = current_level.items[at];
        if (item_record_in_use(above) && above.link == index) {
            above.link = item.link;
            leave_unlinked(item);
            return;
        }
        at = above.link;
    }
}

void forget_unique_item(int index) {
    const item_record& item = current_level.items[index];
    if (item_is_fixed_artefact(item))
        set_fixed_artefact_status(ICLASS_WEAPON, item.special, UNIQ_NOT_EXISTS);
    else if (item_is_unrandom_artefact(item)) {
        const int row = find_unrandom_index(index);
        if (row > 0)
            set_unrandart_created(row, false);
    }
}

void destroy_level_item(int index, bool forget_unique) {
    if (!valid_level_item(index))
        return;
    if (forget_unique)
        forget_unique_item(index);
    unlink_level_item(index);
    current_level.items[index].reset();
}
