// The answers a measured new character gives the creation screens: its species and class, a
// weapon and a god drawn by the game, the first book. The duels and the scripted player make
// their starts with them, so that a start means the same character in both.
#pragma once

#include "core/text_helpers.h"
#include "game/new_game_choices.h"
#include "options/option_values.h"

inline void set_fixed_kit_answers(option_values& options, int species, int cls) {
    options.race = species_to_letter(species);
    options.cls = index_to_letter(cls);
    options.weapon = 1001;
    options.book = 1;
    options.priest = 100;
    options.death_knight = 3;
    options.chaos_knight = 100;
}
