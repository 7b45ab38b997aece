// The items of the player's pack: counting, visiting, growing and shrinking stacks, and the
// slot a new item takes.
#include "items/pack_items.h"

#include "core/text_helpers.h"
#include "items/weapon_release.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"
#include "player/burden_update.h"
#include "world/player.h"
#include "player/canned_messages.h"

namespace {

constexpr int wish_forward = -2;
constexpr int assign_backward = 1;

// The range test lets callers pass a wish of -1 or -2 directly: neither is a free slot, so the
// search moves on.
bool slot_free(int slot) {
    return slot >= 0 && slot < ENDOFPACK && !item_record_in_use(you.inventory[slot]);
}

bool is_pack_letter(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Just above the highest slot in use; when that is the last slot, the first free slot
// below it. -1 when nothing is used or nothing below is free.
int backward_slot() {
    // With slots 0, 1 and 5 in use the answer is 6. With the last slot in use, the second loop
    // walks down and returns the highest free one.
    int highest = -1;
    for (int slot = ENDOFPACK - 1; slot >= 0 && highest < 0; --slot)
        if (!slot_free(slot))
            highest = slot;
    if (highest < 0)
        return -1;
    if (highest + 1 < ENDOFPACK)
        return highest + 1;
    for (int slot = highest - 1; slot >= 0; --slot)
        if (slot_free(slot))
            return slot;
    return -1;
}

int lowest_free_slot() {
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        if (slot_free(slot))
            return slot;
    return -1;
}

}  // namespace

int count_pack_items() {
    int count = 0;
    for (const item_record& item : you.inventory)
        if (item_record_in_use(item))
            ++count;
    return count;
}

// The callback gets the live record, so its changes reach the pack. Use is tested as the loop
// arrives at each slot.
void for_each_pack_item(const std::function<void(item_record&)>& fn) {
    for (item_record& item : you.inventory)
        if (item_record_in_use(item))
            fn(item);
}

void increase_pack_item_quantity(int slot, int amount) {
    if (slot < 0 || slot >= ENDOFPACK)
        return;
    you.inventory[slot].quantity = static_cast<short>(you.inventory[slot].quantity + amount);
    if (you.equipment[EQ_WEAPON] == slot)
        you.wield_change = true;
    update_burden();
}

bool decrease_pack_item_quantity(int slot, int amount) {
    if (slot < 0 || slot >= ENDOFPACK)
        return false;
    item_record& item = you.inventory[slot];
    // Checked before anything is removed, because the loop below sets the weapon slot to -1 and
    // this test would then miss it.
    if (you.equipment[EQ_WEAPON] == slot)
        you.wield_change = true;
    // Taking 4 from 5 leaves 1. Taking 5 or more removes the whole stack, and the quantity never
    // drops below zero.
    if (amount < item.quantity) {
        item.quantity = static_cast<short>(item.quantity - amount);
        update_burden();
        return false;
    }
    for (int eq = 0; eq < NUM_EQUIP; ++eq) {
        if (you.equipment[eq] != slot)
            continue;
        if (eq == EQ_WEAPON) {
            // Runs while the equipment slot still names this item and its record is still filled
            // in; both are cleared only afterwards.
            unwield_effects(true);
            print_canned_message(MSG_EMPTY_HANDED);
        }
        you.equipment[eq] = -1;
    }
    item.item_class = ICLASS_NONE;
    item.quantity = 0;
    update_burden();
    return true;
}

// Each step gives way to the next when its slot is taken. In an empty pack backward_slot finds
// nothing, so even backward assignment ends at slot 0.
int find_free_pack_slot_for_wish(const item_record& item, int wish, bool backward) {
    if (slot_free(wish))
        return wish;
    if (is_pack_letter(item.pack_letter) && slot_free(letter_to_index(item.pack_letter)))
        return letter_to_index(item.pack_letter);
    if (backward && wish != wish_forward) {
        const int slot = backward_slot();
        if (slot >= 0)
            return slot;
    }
    return lowest_free_slot();
}

int find_free_pack_slot(const item_record& item) {
    int wish = -1;
    // A failed call resets the wish, so the choice falls to the remembered letter and the option.
    if (!user_lua.call_lua_function("c_assign_invletter", "u>d", static_cast<const void*>(&item), &wish))
        wish = -1;
    return find_free_pack_slot_for_wish(item, wish,
                                        current_options.assign_item_slot == assign_backward);
}
