// Taking back what an artefact or an armour ego gave the player when it stops being worn.
#pragma once

#include "world/item_record.h"

// Undoes an artefact's armour class, evasion, stats and noises; the "You feel less ..."
// messages only while its properties are not known.
void remove_artefact_properties(const item_record& item);
// The same for the item in the pack slot; nothing for an empty or invalid slot.
void remove_artefact_properties_by_slot(int pack_slot);
// Undoes the ego (and an artefact's properties) of the armour in the pack slot.
void unwear_armour_effects(int pack_slot);
