// Wielding: the wield command and the weapon swap, whether an item may be wielded now, and
// what taking it into the hands does.
#pragma once

#include "world/item_record.h"

// auto_swap exchanges with the item in slot a or b (or the given slot); otherwise the player
// is asked. True when the command was understood, also when nothing needed doing; the turn
// passes only when something changed.
bool wield_command(bool auto_swap, int slot, bool show_messages);
// item may be null (only the player's state is judged). Refusals speak when say_reason.
bool can_wield_check(const item_record* item, bool say_reason, bool ignore_temporary);
// The effects of the item just placed in the weapon slot.
void wield_effects(int pack_slot, bool show_messages);
// The end of a weapon swap activity: back to the pack slot, or bare hands for -1.
void finish_weapon_swap(int pack_slot);
