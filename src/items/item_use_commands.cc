#include "items/item_use_commands.h"

#include "items/pack_pickup.h"

// TODO: the wield command with its checks, messages and weapon exchange.
bool wield_command(bool, int, bool) { return false; }
// TODO: the armour commands.
bool wear_armour(int, bool) { return false; }
bool take_off_armour(int) { return false; }
// TODO: the jewellery commands.
bool put_on_jewellery_command(int, bool) { return false; }
bool remove_jewellery(int, bool) { return false; }

// TODO: the refusals of forms and of levitation before the item is taken.
bool pickup_level_item(int index, int quantity) { return move_item_to_pack(index, quantity, false) > 0; }

// TODO: the drop command with its checks and messages.
bool drop_pack_item(int, int, bool) { return false; }
