// Moving an item from the floor into the player's pack, as every pickup does.
#include "items/pack_pickup.h"

#include "describe/tutorial.h"
#include "world/level_state.h"
#include "core/string_util.h"
#include "core/text_helpers.h"
#include "items/autopickup.h"
#include "items/item_chains.h"
#include "items/item_name.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "items/item_stacking.h"
#include "items/level_items.h"
#include "items/pack_items.h"
#include "player/burden_update.h"
#include "world/player.h"
#include "player/player_burden.h"
#include "ui/message.h"

namespace {

// Values of player::orb_status.
constexpr int going_down = 1;
constexpr int orb_carried = 2;

// Gold goes to the purse and needs neither a pack slot nor spare capacity, which is why
// move_item_to_pack branches here before testing either.
int take_gold(int index, int quantity, bool quiet) {
    you.gold += quantity;
    decrease_level_item_quantity(index, quantity);
    you.redraw_gold = true;
    if (!quiet)
        mpr(format_to_string("You pick up %d gold piece%s.", quantity, quantity >= 2 ? "s" : ""));
    you.turn_is_over = true;
    return quantity;
}

// The units the weight allows, at most quantity.
int units_that_fit(const item_record& item, int quantity) {
    const int mass = item_unit_mass(item);
    const int room = carrying_capacity(BS_OVERLOADED) - you.burden;
    // The mass test also keeps the division below from dividing by zero. With 100 units of room
    // and a mass of 40, a request for 5 needs 200, so 100 / 40 gives 2.
    if (mass <= 0 || you.burden + mass * quantity <= carrying_capacity(BS_OVERLOADED))
        return quantity;
    return room / mass;
}

void print_pack_line(const item_record& item, bool quiet) {
    if (!quiet)
        mpr(item_display_name(item, DESC_INVENTORY));
}

int matching_pack_slot(const item_record& item) {
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        if (items_can_stack(item, you.inventory[slot], false))
            return slot;
    return -1;
}

void join_pack_stack(int index, int slot, int quantity, bool quiet) {
    item_record& floor = current_level.items[index];
    item_record& carried = you.inventory[slot];
    note_item_acquisition(floor);
    // An inscription already on the carried stack wins; the floor item's is taken over only when
    // the carried one is empty. This has to be read before the floor stack is reduced.
    if (!floor.inscription.empty() && carried.inscription.empty())
        carried.inscription = floor.inscription;
    carried.quantity = static_cast<short>(carried.quantity + quantity);
    decrease_level_item_quantity(index, quantity);
    update_burden();
    print_pack_line(carried, quiet);
}

void fill_new_slot(int index, int slot, int quantity, bool quiet) {
    item_record& carried = you.inventory[slot];
    carried = current_level.items[index];
    // Position (-1, -1) and a link equal to the slot are what pack_item_equip_slot relies on to
    // recognise a pack item. Only the copy's link changes, not the floor record's.
    carried.x = -1;
    carried.y = -1;
    carried.link = static_cast<short>(slot);
    // A letter the item already has is kept, so find_free_pack_slot can offer it that slot again
    // later.
    if (carried.pack_letter == 0)
        carried.pack_letter = static_cast<short>(index_to_letter(slot));
    // The copy arrived with the full floor quantity, which is too many when only part is taken.
    carried.quantity = static_cast<short>(quantity);
    autoinscribe_item(carried);
    origin_set_and_note(carried);
    note_item_acquisition(carried);
    decrease_level_item_quantity(index, quantity);
    update_burden();
    print_pack_line(carried, quiet);
}

// The Orb, carried for the first time, turns the game toward the way out.
void note_orb_taken(bool quiet) {
    // Once the status has moved on, picking the Orb up again does nothing here. A quiet pickup
    // still changes the status.
    if (you.orb_status != going_down)
        return;
    if (!quiet)
        mpr("Now all you have to do is get back out of the dungeon!");
    you.orb_status = orb_carried;
}

}  // namespace

// Returns the units moved, 0 when the index is bad or the weight allows none, and -1 when no slot
// can be had. The held net is the exception: it gives 1 with nothing moved and no turn used.
int move_item_to_pack(int index, int quantity, bool quiet) {
    if (!is_level_item_index(index) || !item_record_in_use(current_level.items[index]))
        return 0;
    const item_record& item = current_level.items[index];
    if (net_is_stationary(item)) {
        mpr("You cannot pick up the net that holds you!");
        return 1;
    }
    if (quantity < 1 || quantity > item.quantity)
        quantity = item.quantity;
    if (item.item_class == ICLASS_GOLD)
        return take_gold(index, quantity, quiet);
    const int fits = units_that_fit(item, quantity);
    if (fits < 1)
        return 0;
    const bool partial = fits < quantity;
    // A copy, because item refers to the floor record, which the move reduces before the tutorial
    // hint is given.
    const item_record taken = item;
    const int stack_slot = item_is_stackable(item) ? matching_pack_slot(item) : -1;
    // A full pack stops only items that need a new slot; a matching stack can still grow.
    if (stack_slot < 0 && count_pack_items() >= ENDOFPACK)
        return -1;
    if (!quiet && partial)
        mpr("You can only carry some of what is here.");
    if (stack_slot >= 0) {
        join_pack_stack(index, stack_slot, fits, quiet);
    } else {
        const int slot = find_free_pack_slot(item);
        if (slot < 0 || slot >= ENDOFPACK || item_record_in_use(you.inventory[slot]))
            return -1;
        // Read before the move for the same reason as the copy above.
        const bool orb = item.item_class == ICLASS_ORB;
        fill_new_slot(index, slot, fits, quiet);
        if (orb)
            note_orb_taken(quiet);
    }
    tutorial_pickup_hint(taken);
    you.turn_is_over = true;
    return fits;
}
