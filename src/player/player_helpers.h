// Small helpers on the player record that the whole game calls: redraw flags, stat gains
// and the skill bump.
#pragma once

// ORs the mask into the player's redraw flag word.
void set_redraw_flags(int mask);

// Sets every status redraw flag of the player (weapon, hit points, magic, the three stats,
// experience, armour class, gold, evasion).
void set_all_status_redraws();

// Adds each non-zero amount to the stat and its maximum and marks that stat for redraw.
void add_to_stats(int strength, int intelligence, int dexterity);

// The player's level in the skill, doubled below 3, else plus 3.
int skill_bump(int skill);

class player;

// One of the player's known-spell slots holds the spell.
bool knows_spell(const player& p, int spell);
// knows_spell on you.
bool player_knows_spell(int spell);

// 10, 8 for a Naga; raised by the speed mutation (level + 1, when it has a level) and by 2
// with boots of running, at most 13.
int player_speed_value();
