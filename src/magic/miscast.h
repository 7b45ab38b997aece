// Wild magic around the player: failed spells, cursed and chaotic items, traps, dying
// monsters and angry gods all set it off.
#pragma once

#include <string>

// Passed as the severity to have it computed from the level and the margin.
constexpr int MISCAST_SEVERITY_COMPUTED = 100;

// school_bits names one school, or SCHOOL_RANDOM for one of the twelve up to Air; several
// bits, none or Holy run no table. With MISCAST_SEVERITY_COMPUTED the miscast may come to
// nothing ("Nothing appears to happen.", no noise); any other severity (0 to 3) is used as it
// stands. Every miscast that happens amuses the chaos god and makes a noise of 25 per severity
// step above nothing. cause (empty for none) names the harm in the player's cause of death.
void miscast_effect(int school_bits, int level, int margin, int severity, const std::string& cause);

// The school a failed spell's miscast runs: one of the spell's own school bits (Holy among
// them) with an equal chance, one draw; SCHOOL_RANDOM without drawing for a spell with none.
int miscast_school_for_spell(int spell_school_bits);

// The strength of a failure: level x margin x (level + 10) / 7 x 150 / 100, each division
// truncating in turn.
int miscast_strength(int level, int margin);
// random2 (strength / 100) clamped to 0..3.
int miscast_severity(int strength);

// Outside the Abyss the player is banished (by the cause) and the result is true; in the
// Abyss "The world appears momentarily distorted." and false.
bool miscast_banish(const std::string& cause);
