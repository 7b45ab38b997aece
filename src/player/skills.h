// The skill-point model: exercising skills, level gains, the tie order, best skill and titles.
#pragma once

#include <string>

constexpr int MAX_SKILL_LEVEL = 27;

// Experience one exercise costs at the cost level and skill level; at most 250.
int skill_exercise_cost(int cost_level, int skill_level);

// Up to times attempts, stopping when no experience is left or the skill is above 26; an
// attempt counts always when practised, else one time in 4. The points gained.
int exercise_skill(int skill, int times = 1);
// One exercise; the points added, 0 when it came to nothing (then nothing is spent).
int exercise_skill_once(int skill);

// The total of the skill points and the cost level the total has reached.
void recalc_skill_cost_level();
// The tie order of skills at equal levels, for a new character.
void init_skill_order();

// The highest skill of first..last but excluded and the numbers without a skill; at equal
// levels the lower order wins; 0 when the range holds none.
int best_skill(int first, int last, int excluded = 99);

// The title of a skill at a level; -1 takes the player's species, strength, dexterity or god.
// Every other of the skills 0 to 39 stands strictly lower than this one.
bool is_highest_skill(int skill);

std::string skill_title(int skill, int level, int species = -1, int strength = -1,
                        int dexterity = -1, int god = -1);
std::string player_title();
