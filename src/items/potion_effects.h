// The effect of a potion kind on the player, whoever causes it: drinking, fountains, beams,
// clouds, spells and gods.
#pragma once

#include "items/item_kinds.h"

// Power above 150 counts as 150. Always true.
bool apply_potion_effect(int kind, int power);
