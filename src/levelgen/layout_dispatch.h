// How a level is laid out: special levels, a branch's own layouts, the ordinary layouts, the fallback and the liquids over it.
#pragma once

#include "levelgen/builder_state.h"

// Lays out the empty level for the level number (absolute depth, 0-based) and level type.
void builder_by_type(int level_number, int level_type, special_room& room);

// -1 for a portal vault or a labyrinth (their later steps are skipped), 1 for the Abyss and
// Pandemonium, 0 for an ordinary level (nothing built).
int builder_special_level(int level_number, int level_type);

// 1 when the place's map or the branch's own layout was built, else 0.
int builder_branch(int level_number);

// 1 when a map or a whole-level layout was built; 0 when the fallback is still to come (a
// special room may have been made).
int builder_normal(int level_number, int level_type, special_room& room);

// Tunnels, sometimes a big room or pools, then scattered rooms; always 0.
int builder_basic(int level_number);

// Sometimes a labyrinth entrance; then lakes, or a river or wide pool of the level's liquid.
void builder_extras(int level_number, int level_type);
