// The spells a rod holds, and evoking one of them.
#pragma once

#include "world/item_record.h"

// -1 for a non-staff; 0 for a staff that is no rod, or with need_identified an unidentified
// one; otherwise the number of spells in its row, 1 to 8.
int rod_spell_count(const item_record& item, bool need_identified);

// How much the worn shield weakens a rod, as a divisor of its power in per cent: 100 without
// one; a buckler, shield or larger shield from 125, 150 or 200 down to 113, 125 or 150 at
// full Shields skill.
int rod_casting_divisor();

// The power of a rod's spell: the Evocations skill and two dice of it, weakened by the shield.
// Two draws with some skill, none without.
int rod_spell_power();

// Casts a spell from the rod in the pack slot, asking which when it holds several. -1 when
// nothing was done (no time passes); 0 when it held no spell ("Nothing appears to happen.",
// the evocation counts as used); otherwise the times Evocations is to be exercised. Draws.
int evoke_rod_spell(int pack_slot);
