// The summoning spells of monsters: which creatures come, how many and for how long.
#pragma once

class monsters;

// A type chooser of a summoning: a monster type, or 250 for none this time. Draws.
using summon_type_chooser = int (*)();

// Casts a summoning spell from the caster's cell; false (drawing nothing) for a spell that
// summons nothing. near_player lets the caster abjure instead where the spell allows it.
bool monster_summon_spell(monsters& caster, int spell, bool near_player);
// Abjures instead when useful; else count creatures from the chooser (250 skipped), each for
// min(HD / 5 + 2, 6).
void monster_summon_group(monsters& caster, bool near_player, summon_type_chooser chooser, int count);
// Placement behaviour of the caster's summons: friendly, indifferent or hostile.
int summon_behaviour(const monsters& caster);
