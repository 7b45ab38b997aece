// Putting a copy of an item on a cell of the floor, as a drop or a split does.
#include "items/floor_item_copy.h"

#include "world/level_state.h"
#include "core/text_helpers.h"
#include "items/item_chains.h"
#include "items/item_origin.h"
#include "items/item_stacking.h"
#include "items/level_item_slots.h"
#include "items/level_items.h"
#include "items/pack_equipment.h"

namespace {

constexpr int copy_reserve = 10;

// Works on a copy by value, so the source keeps its flags and quantity; taking the units away from
// it is left to the caller.
item_record make_copy(const item_record& item, int quantity, bool dropped_by_player) {
    item_record copy = item;
    copy.quantity = static_cast<short>(quantity);
    if (dropped_by_player) {
        copy.flags = (copy.flags | IFLAG_DROPPED) & ~IFLAG_THROWN;
        // For a pack item the link field holds its slot number, which is where the letter comes
        // from.
        if (item_is_in_pack(item))
            copy.pack_letter = static_cast<short>(index_to_letter(item.link));
        origin_set_unknown(copy);
    }
    return copy;
}

}  // namespace

bool copy_item_to_grid(const item_record& item, int x, int y, int quantity, bool dropped_by_player) {
    if (quantity == 0 || !item_record_in_use(item))
        return false;
    // For a stack of 7, both -1 and 20 become 7, while 3 stays 3.
    if (quantity < 0 || quantity > item.quantity)
        quantity = item.quantity;
    const item_record copy = make_copy(item, quantity, dropped_by_player);
    if (item_is_stackable(copy)) {
        int stack = NO_ITEM;
        for_each_cell_item(x, y, [&](int at) {
            // The walk goes on after a match, so the NO_ITEM test is what keeps the first stack
            // instead of the last.
            if (stack == NO_ITEM && items_can_stack(copy, current_level.items[at], false))
                stack = at;
        });
        if (stack != NO_ITEM) {
            add_level_item_quantity(stack, quantity);
            // A stack that never was in the pack takes the dropper's letter.
            item_record& merged = current_level.items[stack];
            if (dropped_by_player && merged.pack_letter == 0)
                merged.pack_letter = copy.pack_letter;
            return true;
        }
    }
    int slot = get_free_item_slot(copy_reserve);
    if (slot == NO_ITEM)
        return false;
    item_record& placed = current_level.items[slot];
    // The assignment also brings the source's position and link. They are reset before the move
    // because a pack item's link is a slot number, which must not be taken for the next item of a
    // floor chain.
    placed = copy;
    placed.x = 0;
    placed.y = 0;
    placed.link = NO_ITEM;
    return move_item_to_grid(slot, x, y);
}
