// The spells a rod holds.
#pragma once

#include "world/item_record.h"

// -1 for a non-staff; 0 for a staff that is no rod, or with need_identified an unidentified
// one; otherwise the number of spells in its row, 1 to 8.
int rod_spell_count(const item_record& item, bool need_identified);
// Evokes the rod in the pack slot: -1 nothing done (cancelled), 0 "Nothing appears to happen.",
// above 0 how many times Evocations is trained.
int evoke_rod_spell(int pack_slot);
