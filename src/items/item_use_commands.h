// The item commands other code calls for the player: wielding, wearing, putting on and
// taking off, picking up and dropping. Each prints its own refusals; true when it acted.
#pragma once

// In the automatic form with a pack slot the item in it is wielded; with -1 the weapons of
// slots a and b are exchanged.
bool wield_command(bool automatic, int slot, bool show_message);
bool wear_armour(int slot, bool flag);
bool take_off_armour(int slot);
bool put_on_jewellery_command(int slot, bool flag);
bool remove_jewellery(int slot, bool quiet);
// A quantity below 1 or above the stack takes all of it.
bool pickup_level_item(int index, int quantity);
bool drop_pack_item(int slot, int quantity, bool offer_if_praying);
