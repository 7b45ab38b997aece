// The items of the level: slot quantities, putting items on cells with merging and splitting,
// moving and emptying whole cells, and which items the level may cull.
#include "items/level_items.h"

#include "world/level_state.h"
#include "items/artefact.h"
#include "items/floor_item_copy.h"
#include "items/item_chains.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/item_stacking.h"
#include "items/level_item_removal.h"

namespace {

bool level_item_in_use(int index) {
    return is_level_item_index(index) && item_record_in_use(current_level.items[index]);
}

// equal_stack_above found the item itself before any equal stack.
constexpr int stack_is_self = -2;

// The first item of the cell's chain, above index, that can absorb it; stack_is_self when
// index itself comes first, -1 when nothing can.
int equal_stack_above(int index, int x, int y) {
    const item_record& item = current_level.items[index];
    int found = -1;
    bool passed_self = false;
    for_each_cell_item(x, y, [&](int at) {
        if (found >= 0 || passed_self)
            return;
        if (at == index)
            passed_self = true;
        else if (items_can_stack(item, current_level.items[at], false))
            found = at;
    });
    return passed_self ? stack_is_self : found;
}

void link_on_top(int index, int x, int y) {
    unlink_level_item(index);
    item_record& item = current_level.items[index];
    item.x = static_cast<short>(x);
    item.y = static_cast<short>(y);
    int& head = current_level.item_grid[x][y];
    item.link = static_cast<short>(head);
    head = index;
}

// Single copies of the record on the cell until one unit is left; false when the level ran
// out of slots first, leaving the remaining units in the record.
bool split_onto_cell(int index, int x, int y, int& placed) {
    item_record& item = current_level.items[index];
    while (item.quantity > 1) {
        if (!copy_item_to_grid(item, x, y, 1, false))
            return false;
        // Culling for the copy's slot may have taken the record itself.
        if (!item_record_in_use(item))
            return false;
        --item.quantity;
        ++placed;
    }
    return true;
}

}  // namespace

int level_item_index(const item_record& item) {
    return static_cast<int>(&item - &current_level.items[0]);
}

void reset_level_item(int index) {
    if (is_level_item_index(index))
        current_level.items[index].reset();
}

void add_level_item_quantity(int index, int amount) {
    if (is_level_item_index(index))
        current_level.items[index].quantity = static_cast<short>(current_level.items[index].quantity + amount);
}

bool decrease_level_item_quantity(int index, int amount) {
    if (!is_level_item_index(index))
        return false;
    item_record& item = current_level.items[index];
    if (amount < item.quantity) {
        item.quantity = static_cast<short>(item.quantity - amount);
        return false;
    }
    destroy_level_item(index, false);
    return true;
}

bool move_item_to_grid(int& index, int x, int y, int* moved) {
    if (moved)
        *moved = 0;
    if (!level_item_in_use(index))
        return false;
    item_record& item = current_level.items[index];
    const int quantity = item.quantity;
    if (item_is_stackable(item)) {
        const int stack = equal_stack_above(index, x, y);
        if (stack == stack_is_self)
            return false;
        if (stack >= 0) {
            add_level_item_quantity(stack, quantity);
            destroy_level_item(index, false);
            index = stack;
            if (moved)
                *moved = quantity;
            return true;
        }
    } else if (item.quantity > 1 && !(item.item_class == ICLASS_FOOD && item.kind == FOOD_CHUNK)) {
        int placed = 0;
        const bool whole = split_onto_cell(index, x, y, placed);
        if (moved)
            *moved = placed;
        if (!whole)
            return placed > 0;
        if (!item_record_in_use(item))
            return false;
    }
    link_on_top(index, x, y);
    if (moved)
        *moved = quantity;
    return true;
}

bool move_top_item_to_cell(int from_x, int from_y, int to_x, int to_y) {
    int top = current_level.item_grid[from_x][from_y];
    if (top == NO_ITEM)
        return false;
    move_item_to_grid(top, to_x, to_y);
    return true;
}

void move_cell_items(int from_x, int from_y, int to_x, int to_y) {
    int& source = current_level.item_grid[from_x][from_y];
    int& target = current_level.item_grid[to_x][to_y];
    if (source == NO_ITEM || &source == &target)
        return;
    int last = NO_ITEM;
    for_each_chain_item(source, [&](int i) {
        current_level.items[i].x = static_cast<short>(to_x);
        current_level.items[i].y = static_cast<short>(to_y);
        last = i;
    });
    // The target's own chain goes below the moved one rather than being dropped.
    if (is_level_item_index(last))
        current_level.items[last].link = static_cast<short>(target);
    target = source;
    source = NO_ITEM;
}

void mark_cell_items_dropped(const coord_def& cell) {
    for_each_cell_item(cell.x, cell.y, [](int i) {
        item_record& item = current_level.items[i];
        item.flags = (item.flags | IFLAG_DROPPED) & ~IFLAG_THROWN;
    });
}

void mark_lost_in_abyss(const item_record& item) {
    if (item.item_class == ICLASS_ORB)
        set_fixed_artefact_status(ICLASS_ORB, item.kind, UNIQ_LOST_IN_ABYSS);
    else if (item_is_fixed_artefact(item))
        set_fixed_artefact_status(ICLASS_WEAPON, item.special, UNIQ_LOST_IN_ABYSS);
}

void destroy_cell_items(int x, int y) {
    const int head = current_level.item_grid[x][y];
    current_level.item_grid[x][y] = NO_ITEM;
    for_each_chain_item(head, [](int i) {
        item_record& item = current_level.items[i];
        if (!item_record_in_use(item))
            return;
        mark_lost_in_abyss(item);
        item.item_class = ICLASS_NONE;
        item.quantity = 0;
    });
}

bool item_may_be_culled(int index) {
    if (!is_level_item_index(index))
        return false;
    const item_record& item = current_level.items[index];
    return item.item_class != ICLASS_FOOD && item.item_class != ICLASS_ORB && !item_is_rune(item);
}
