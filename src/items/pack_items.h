// The items of the player's pack: counting, visiting, growing and shrinking stacks, and the
// slot a new item takes.
#pragma once

#include <functional>

#include "world/item_record.h"

// Pack slots in use, 0 to 52.
int count_pack_items();
// Every pack item in use, in slot order.
void for_each_pack_item(const std::function<void(item_record&)>& fn);
// Then the burden; the wielded weapon's display is flagged when it is that slot.
void increase_pack_item_quantity(int slot, int amount);
// True when the stack is gone: its equipment slots are emptied (letting go of the weapon
// first, with "You are now empty-handed.") and the record is freed.
bool decrease_pack_item_quantity(int slot, int amount);

// The hook "c_assign_invletter" wishes first (-2: ignore backward assignment); then the item's
// remembered letter; then the option's direction. -1 when the pack is full.
int find_free_pack_slot(const item_record& item);
// The same with the hook's wish already known (-1 none).
int find_free_pack_slot_for_wish(const item_record& item, int wish, bool backward);
