// The random choice of a monster type for a place, weighed by the place's rarity and level tables.
#pragma once

struct level_id;

// The search's bounds: draws of a type with a rarity in one pass, and passes in all.
constexpr int type_draws_per_pass = 2000;
constexpr int type_choice_passes = 10000;

// A type for the place at power p (51 the Abyss), or 250 when none is found within the bounds
// (always in a labyrinth). out_power gets p as adjusted, the monster's power for its items.
// turns_on_level and player_depth are what the deeper roll and the level bump read.
int choose_random_monster_type(const level_id& place, int power, int& out_power, int turns_on_level,
                               int player_depth);
// The same, reading the current level and the player.
int choose_random_monster_type(const level_id& place, int power, int& out_power);
