// What every artefact does when it is wielded, worn or put on.
#pragma once

#include "world/item_record.h"

// Armour class and evasion (told while unidentified), stats, the levitation, invisibility,
// teleport and rage hints no other equipment gives, and the noise state.
void artefact_equip_effects(const item_record& item);
// The same for the item in the pack slot; nothing for an empty or invalid slot.
void artefact_equip_effects_by_slot(int pack_slot);
