// Wild magic around the player: failed spells, cursed and chaotic items, traps, dying
// monsters and angry gods all set it off.
#pragma once

#include <string>

// Passed as the severity to have it computed from the level and the margin.
constexpr int MISCAST_SEVERITY_COMPUTED = 100;

void miscast_effect(int school_bits, int level, int margin, int severity, const std::string& cause);
// The school a failed spell's miscast runs: one of the spell's own school bits; SCHOOL_RANDOM
// for a spell with none.
int miscast_school_for_spell(int spell_school_bits);
