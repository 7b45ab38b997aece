// The powers each god grants by piety rank: the abilities and the texts told when a power is gained.
#pragma once

#include <array>

#include "names/god_names.h"

constexpr int god_power_ranks = 5;

// Per god 0 to 14, the text of the power of each rank 0 to 4; an empty text: none at that rank.
extern const std::array<std::array<const char*, god_power_ranks>, NUM_GODS> god_power_gained_texts;

// The text told when the power of the rank is lost: the gained text, or its own wording where
// the gained one does not read as something no longer possible; "" for none.
const char* god_power_lost_text(int god, int rank);

// Rows for every god number a save may hold; 15 to 20 are all 0, which matches no ability.
constexpr int god_ability_table_gods = 21;
// Per god, the ability granted at each rank 0 to 4 (ability_type.h); -1: none at that rank.
extern const std::array<std::array<int, god_power_ranks>, god_ability_table_gods> god_ability_table;
