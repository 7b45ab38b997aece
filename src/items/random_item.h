// Making a new random item in a level slot: the one maker of every item the game invents.
#pragma once

#include "world/item_record.h"

// Asks for any class or any kind.
constexpr int ITEM_ANY = 255;
// The item level that asks for a good item.
constexpr int ITEM_LEVEL_GOOD = 351;
// The make of weapons, missiles and armour.
constexpr int MAKE_ELVEN = 1;
constexpr int MAKE_DWARVEN = 2;
constexpr int MAKE_ORCISH = 3;
constexpr int MAKE_RANDOM = 250;

// allow_uniques: 1 artefacts may be made, 0 never; for food 2 or more is the quantity.
// item_level: 351 a good item, anything else above 50 counts as 50. race: the make, or a
// rune's kind. With dont_place the item stays at (0, 0) unlinked; otherwise it goes on a
// random floor cell that the map mask allows, and may merge into a stack there. The item's
// index, NO_ITEM when no slot or cell was found.
int make_random_item(int allow_uniques, int item_class, int kind, bool dont_place, int item_level,
                     int race, unsigned map_mask = 0);

// random2(24).
int random_ring_kind();
// Regeneration, slaying, invisibility and teleport control come less often.
int random_ring_kind_weighted();
// 35 + random2(10).
int random_amulet_kind();
// The first body armour among 100 draws of random_armour_kind, else a robe.
int random_body_armour_kind(int level);
// Picks a kind as random generation does; the enchanted kinds come deeper.
int random_armour_kind(int level);
void set_level_item_weapon_ego(int index, int ego);
// A rod's maximum charge (600 to 900 for striking, 900 to 1400 else) and a full charge;
// false for anything that is no rod.
bool make_rod_charges(item_record& item);
// One chance in 15 below level 2, in 6 above 27, in (364 - 7 level) / 25 between.
bool poisoned_needle_curare_chance(int level);
