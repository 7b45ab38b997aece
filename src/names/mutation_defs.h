// The mutation table: weight, maximum level, bad flag and the texts of each level.
#pragma once

#include <array>

#include "names/mutation_type.h"

struct mutation_def {
    // The index; 100 for the four empty rows.
    int number;
    // Weight 0-10 for random choice; 0 is never chosen at random.
    short rarity;
    short levels;
    bool bad;
    // Screen text, gain text and lose text by level 1-3 (gaining level k + 1 prints gain[k],
    // losing level k + 1 prints lose[k]); an empty text prints nothing.
    const char* description[3];
    const char* gain[3];
    const char* lose[3];
};

// One row per mutation; the rarities are set for the character by init_mutation_table.
extern std::array<mutation_def, NUM_MUTATION_TYPES> mutation_defs;

// Puts the table back to its rows; large wings can then be chosen (rarity 1) by a draconian.
void init_mutation_table(bool draconian);
