// Turning a new character's choices into the start of a new game.
#pragma once

// The greeting, the name and the character's choices, then the whole new character. False
// when the player chose to resume the saved game of the name instead.
bool create_character();

// The save file of the player's name can be opened for update.
bool save_file_exists();
// The choices of this creation become the remembered ones, and the start-up preferences file
// is written, whatever remember_name says.
void save_creation_choices();

// The steps of a new character, in the order create_character runs them.
void set_species_stats(int species);
void set_class_base(int cls);
void give_starting_gold(int cls);
// Statistics below 1 are raised to 1 at the cost of points; the rest go at random, a
// statistic of 18 or more taking a point only half of the times it is drawn.
void distribute_stat_points(int points);
void species_hit_point_adjustment(int species);
void species_magic_bonus(int species);
void give_first_meal();
void mark_kit_books_seen();
void init_skill_points();
void give_starting_spell(int cls);
void identify_starting_potions(int cls);
void give_species_mutations(int species);

// Draws the start depths of branches 1 to 13 of the branch table for a new game.
void randomise_branch_depths();
