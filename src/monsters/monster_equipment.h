// What a newly placed monster carries: its weapons, missiles, armour and a unique's consumables.
#pragma once

class monsters;

// Takes a level item into the monster's inventory, as a pickup rule does.
using monster_pickup_rule = bool (*)(monsters& monster, int item_index);

// In this order: a unique's scroll, wand and potion, the weapon, missiles for its launcher or
// to throw, and armour made at item level / 2 + 1.
void give_monster_items(int monster_index, int item_level);

// The item goes to the monster at no cost in time, with its identification bits cleared and a
// brand the monster cannot bear removed; the rule defaults to a forced pickup. An item the
// monster cannot take is destroyed. Colour is set unless keep_colour and the item has one.
bool give_item_to_monster(monsters& monster, int item_index, bool keep_colour,
                          monster_pickup_rule rule = nullptr);

// Uniques only, one time in 3 (scroll, potion) or 5 (wand), with all flags cleared. A monster
// of at most 4 hit dice gets no wand of fire, cold or lightning, only a weaker one.
void give_monster_scroll(monsters& monster, int item_level);
void give_monster_potion(monsters& monster, int item_level);
void give_monster_wand(monsters& monster, int item_level);

// The weapon of the monster's type; a launcher or missile weapon may be joined by a second,
// melee weapon when allow_second is set. The answer is the make for its missiles: 1 elven,
// 3 orcish, 100 none, 250 random.
int give_monster_weapon(monsters& monster, int item_level, bool second, bool allow_second);
// Ammunition for a launcher it carries, else the throwing weapons of its type.
void give_monster_missiles(monsters& monster, int item_level, int race);
// Body armour by type, or gold for the centaurs, yaktaurs and nagas without a barding.
void give_monster_armour(monsters& monster, int item_level);
