/*
 * Swaps two item records, then repairs what depends on their position: pack letters, links and
 * equipment entries. Slots out of range or equal leave everything untouched.
 */
#include "game/inventory_slots.h"

#include <utility>

#include "items/item_name.h"
#include "world/player.h"
#include "ui/message.h"

namespace {

void name_slot(int slot) {
    const item_record& item = you.inventory[slot];
    if (item_record_in_use(item))
        mpr(item_display_name(item, DESC_INVENTORY_EQUIP), MSGCH_PLAIN);
}

}  // namespace

void swap_pack_slots(int from, int to, bool verbose) {
    if (from < 0 || from >= ENDOFPACK || to < 0 || to >= ENDOFPACK || from == to)
        return;
    std::swap(you.inventory[from], you.inventory[to]);
    // The first swap carried the letters along with the items; this one returns them to their
    // slots.
    std::swap(you.inventory[from].pack_letter, you.inventory[to].pack_letter);
    you.inventory[from].link = static_cast<short>(from);
    you.inventory[to].link = static_cast<short>(to);
    for (int eq = 0; eq < NUM_EQUIP; ++eq) {
        // The else matters: two separate tests would turn a changed entry straight back.
        if (you.equipment[eq] == from)
            you.equipment[eq] = static_cast<signed char>(to);
        else if (you.equipment[eq] == to)
            you.equipment[eq] = static_cast<signed char>(from);
    }
    const int wielded = you.equipment[EQ_WEAPON];
    if (wielded == from || wielded == to)
        you.wield_change = true;
    if (verbose) {
        name_slot(to);
        name_slot(from);
    }
}
