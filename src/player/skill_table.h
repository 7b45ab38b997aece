// The skill table: titles by rank, species aptitudes and the two threshold tables.
#pragma once

#include <string>

// Row 50 holds the second title set of Unarmed Combat.
constexpr int SKILL_UNARMED_SECOND_TITLES = 50;

// The title of rank 1-5 of a table row 0-51; null where the row has none.
const char* skill_title_text(int row, int rank);

// True for 0-39 but 3 and 20-24.
bool skill_is_used(int skill);

// Percentage of skill points the species needs (100 normal, lower is better); 0 for species
// 37 and 38 and for anything outside the table.
int species_skill_aptitude(int skill, int species);

// Skill points behind level n - 2 (n = level + 2 is the next level's threshold).
unsigned int skill_points_needed(int n);
int skill_cost_level_threshold(int n);

// The first skill 0-39 whose name equals the text exactly; 0 (Fighting) when none does.
int skill_by_name(const std::string& name);
