// What the player has equipped, as the item code asks it.
#pragma once

#include "world/item_record.h"

// The item in equipment slot 0 to 9, or null when the slot is empty or names no pack item in use.
const item_record* player_equipped_item(int slot);
// Bit s set for each equipment slot s (0 to 9) that names a pack slot, in use or not; the
// slots left out are surely empty.
unsigned filled_equipment_slots();
// The shield the player wears, or null.
const item_record* player_shield();
// The sum of an artefact property over the ten equipment slots (a non-weapon in the weapon
// slot skipped); an artefact whose properties are unknown counts only with count_unidentified.
int sum_artefact_property(int property, bool count_unidentified);

// Groups of count_worn_subtype beside the equipment slots 0 to 9.
constexpr int WORN_STAFF = 100;
constexpr int WORN_RINGS = 101;
constexpr int WORN_RING_PLUSES = 102;
constexpr int WORN_RING_SECOND_PLUSES = 103;
constexpr int WORN_ARMOUR = 104;

// Slot 0: 1 for a wielded weapon of that kind; WORN_STAFF: 1 for a wielded staff of that kind;
// WORN_RINGS: the worn rings of that kind; the plus groups: the sums of those rings' first or
// second pluses; WORN_ARMOUR: 0; slots 1 to 9: 1 when the item worn there has that kind. Only
// slot 0 and the plus sums count an item whose kind is unknown without count_unidentified.
int count_worn_subtype(int slot_or_group, int kind, bool count_unidentified);
// Slot 0: 1 for a wielded weapon of that brand; slots 1 to 6: 1 when the armour there has the
// ego; WORN_ARMOUR: count_worn_armour_ego; anything else 0.
int count_worn_ego(int slot_or_group, int ego);
// The armour slots, cloak to body armour, whose armour has the ego: 0 to 6.
int count_worn_armour_ego(int ego);
