// What random weapons share with other makers: the brand table and the cosmetic look.
#pragma once

#include "world/item_record.h"

// One pass over the brand table for the weapon's kind; each successful roll sets the brand,
// a later one replacing an earlier.
void roll_weapon_brand(item_record& item);
// A brand or a random artefact, or (1 in 7 with a make, 1 in 3 without) non-zero plusses;
// and no club and no cosmetic bits yet. Draws only for the plusses.
bool weapon_gets_cosmetic_look(const item_record& item);
