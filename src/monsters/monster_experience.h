// Monsters gaining experience by their kills: levels, hit points and growing into a stronger
// type of their family.
#pragma once

#include <array>

class monsters;

constexpr int MAX_MONSTER_HIT_DICE = 27;

// Experience needed for each hit dice 0-27.
extern const std::array<unsigned, MAX_MONSTER_HIT_DICE + 1> monster_exp_table;

struct monster_upgrade {
    int from;
    int to;
    int chance;  // in 1000
    bool adjust_hit_points;
};

constexpr int NUM_MONSTER_UPGRADES = 18;
extern const std::array<monster_upgrade, NUM_MONSTER_UPGRADES> monster_upgrades;

// A living monster without experience gets that of its hit dice (at least 1).
void init_monster_experience(monsters& monster);
// Natural monsters only; at most two levels per call.
void monster_gain_experience(monsters& monster, unsigned amount);
// One more hit die with its hit points, then an upgrade of type when one is due; false at 27.
bool monster_level_up(monsters& monster);
// The first upgrade from the type whose target's record has these hit dice and whose chance
// comes up; null when none. Draws once per matching entry.
const monster_upgrade* find_upgrade(int type, int hit_dice);
// Grows into the upgrade's type, taking its colour, speed, spells and better defences.
bool monster_upgrade_type(monsters& monster);
