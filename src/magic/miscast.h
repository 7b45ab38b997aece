// Wild magic around the player: failed spells, cursed and chaotic items, traps, dying
// monsters and angry gods all set it off.
#pragma once

#include <string>

void miscast_effect(int school_bits, int level, int margin, int severity, const std::string& cause);
// The school a failed spell's miscast runs: one of the spell's own school bits; SCHOOL_RANDOM
// for a spell with none.
int miscast_school_for_spell(int spell_school_bits);
