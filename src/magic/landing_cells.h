// Where a random teleport may put the player down.
#pragma once

#include "core/hex_geometry.h"

// Floor or shallow water with no monster and no cloud on it.
bool is_landing_cell(const coord_def& cell);

// A landing cell with both coordinates 5 to 106: up to random_landing_draws random draws of
// x and y (5 + random2(102) each), then, on a level where none of them hit, one of all the
// landing cells there with equal chance. False, leaving out untouched, when there is none.
bool random_landing_cell(coord_def& out);

// Past this many draws the search stops guessing and counts the free cells instead.
constexpr int random_landing_draws = 10000;
