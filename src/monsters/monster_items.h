// A monster's inventory: looking into its nine slots, taking items into them, dropping them,
// swapping its weapons and picking up what it finds.
#pragma once

class monsters;
class item_message_gate;
struct item_record;

// The item in slot 0 to 8; null for slot 9 (no slot) and for an empty slot.
item_record* monster_inventory_item(const monsters& monster, int slot);
item_record* monster_missiles(const monsters& monster);
bool monster_has_no_armour(const monsters& monster);
void monster_swap_inventory_slots(monsters& monster, int i, int j);
// The weapon-slot item when it is a launcher, else the alternate-slot item when that is one.
item_record* monster_launcher(const monsters& monster);
// Missiles in the missile slot that its launcher fires or that it can throw by hand.
bool monster_has_ranged_weapon(const monsters& monster);

// An empty slot receives the level item; a filled one only a stack that merges with what it
// holds (force_stack as items_can_stack takes it). "%s picks up %s.", the item equipped, and
// the monster's speed in energy paid when its energy is above 25 and above its speed.
bool monster_take_item(monsters& monster, int item_index, int slot, item_message_gate& gate, bool force_stack);
// False for a slot outside 0 to 8, an empty slot, or a wielded or worn item that will not
// come off; otherwise the item goes to the monster's cell ("%s drops %s."). An item the cell
// cannot take is put back on.
bool monster_drop_item(monsters& monster, int slot, item_message_gate& gate);
bool monster_drop_item(monsters& monster, int slot, bool messages);

// Exchanges the weapon and alternate slots, the old weapon unwielded (a cursed one stops it)
// and the new one wielded; 2 energy when either slot held something.
void monster_swap_weapon_slots(monsters& monster, bool messages);
// Swaps only when nothing or an uncursed launcher is wielded and the alternate exists and
// (with something wielded) is no launcher. Messages when the player can perceive it.
void monster_swap_weapons(monsters& monster);
void monster_swap_weapons(monsters& monster, bool messages);

// The monster takes the level item into the slot of its class by the class's rules; true when
// it did. Without forced only a wandering monster that is not indifferent picks anything up,
// and weapons must be ones it can use.
bool monster_pickup_item(monsters& monster, int item_index, bool messages, bool forced);
// Into the missile slot: an empty slot, merged with the missiles held, or in place of missiles
// worth less.
bool monster_pickup_missile(monsters& monster, int item_index, bool messages);
// A necrophage or ghoul eats the corpse: 1 + random2 (weight) / 100 hit points, to at most
// 100; the corpse is gone. False, drawing nothing, for any other monster.
bool monster_eat_corpse(monsters& monster, int item_index, item_message_gate& gate);
