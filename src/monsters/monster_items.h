// A monster's inventory: looking into its nine slots, and taking items into them.
#pragma once

class monsters;
struct item_record;

// The item in slot 0 to 8; null for slot 9 (no slot) and for an empty slot.
item_record* monster_inventory_item(const monsters& monster, int slot);
// The weapon-slot item when it is a launcher, else the alternate-slot item when that is one.
item_record* monster_launcher(const monsters& monster);
// Missiles in the missile slot that its launcher fires or that it can throw by hand.
bool monster_has_ranged_weapon(const monsters& monster);

// The monster takes the level item into the slot of its class; true when it did. Without
// forced only a wandering monster that is not indifferent picks anything up.
// TODO: the weapon checks of a monster that chooses (can use, launcher and melee comparisons,
// throwing), worn armour dropped for better, corpses eaten and the energy a pickup costs, with
// monster behaviour.
bool monster_pickup_item(monsters& monster, int item_index, bool messages, bool forced);
// Into the missile slot: an empty slot, or merged with the missiles held.
// TODO: replacing worse missiles, with monster behaviour's missile values.
bool monster_pickup_missile(monsters& monster, int item_index, bool messages);

// Wields a weapon or wears body armour already in its slot; armour adds its armour class (and
// its plus when within -19 to 19) and half its evasion.
// TODO: the wield and brand messages.
void monster_equip(monsters& monster, const item_record& item, int slot, bool messages);
