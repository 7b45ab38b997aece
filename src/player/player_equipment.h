// What the player has equipped, as the item code asks it.
#pragma once

#include "world/item_record.h"

// The item in equipment slot 0 to 9, or null when the slot is empty or names no pack item in use.
const item_record* player_equipped_item(int slot);
// The shield the player wears, or null.
const item_record* player_shield();
// The sum of an artefact property over the ten equipment slots (a non-weapon in the weapon
// slot skipped); an artefact whose properties are unknown counts only with count_unidentified.
int sum_artefact_property(int property, bool count_unidentified);
