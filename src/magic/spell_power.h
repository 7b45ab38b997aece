// How strong a spell is when the player casts it, how likely it fails and what food it costs,
// with the words and bars the spell list shows for them.
#pragma once

#include <string>

// Wizardry of the equipment: 3 per ring of wizardry, 4 for a wielded staff of wizardry, 2 for
// body armour of the Archmagi (intelligence plays no part).
int player_magic_ability();
// The necromancy enhancers alone, before the shadows' penalty and the clamp: 0 for most
// characters.
int player_necromancy_boost();
// The net number of items and states that strengthen the schools, -3..3.
int spell_power_enhancers(unsigned school_bits);
// 0..200; casting uses (spell, true, false), the failure chance (spell, false, true).
int spell_power(int spell, bool apply_intelligence, bool ignore_enhancers);
// The failure chance before the reductions, mapped to the chances a caster sees.
int map_failure_chance(int chance);
// The chance after wizardry items and Vehumet's prayer.
int reduce_failure_chance(int spell, int chance);
// 0..100.
int spell_failure_chance(int spell);
// "Useless" at 100 down to "Perfect" below 1.
const char* failure_rate_word(int percent);
// 1..10 by the thresholds below the value; -1 stays -1.
int spell_power_to_bars(int value);
// -1 for a spell without a power cap.
int spell_power_bars(int spell);
// "N/A", or a "#" per bar and a "." for each bar up to the cap.
std::string spell_power_bar(int spell);
int spell_power_colour(int spell);
// Nutrition one cast costs, >= 0.
int spell_hunger(int spell);
// "N/A" for the fully undead, else "None" .. "Extreme".
const char* spell_hunger_word(int spell);
