// What every artefact does when it is wielded, worn or put on.
#pragma once

#include "world/item_record.h"

// Armour class and evasion (told while unidentified), stats, the levitation, invisibility,
// teleport and rage hints no other equipment gives, and the noise state.
void artefact_equip_effects(const item_record& item);
// A non-zero armour class or evasion property sets its redraw flag and, while the item is not
// fully identified, says opening followed by the word for the sign of the value.
void announce_artefact_defence(int value, bool known, bool& redraw, const char* opening, const char* positive,
                               const char* negative);
// The same for the item in the pack slot; nothing for an empty or invalid slot.
void artefact_equip_effects_by_slot(int pack_slot);
