// Effects that spread over a patch of open cells grown outward from one cell, such as clouds.
#pragma once

#include "core/hex_geometry.h"

// Acts on one cell (x, y) with the power and the two values the walker passes through;
// returns what it affected (usually 1).
using spreading_callback = int (*)(int x, int y, int power, int extra1, int extra2);

// The callback on the cell when it is open: inside the arrays, terrain not solid and no
// cloud (its result unused); false when it is not.
bool apply_to_open_square(spreading_callback callback, const coord_def& cell, int power, int extra1, int extra2);
// The callback on about count open cells: the cell itself, then its six neighbours from a
// random turn, then the rest shared out among the neighbours reached, grown from each in a
// random order. Draws.
void apply_spreading_from(spreading_callback callback, const coord_def& cell, int power, int count, int extra1,
                          int extra2);
