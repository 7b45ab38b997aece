// The display colours that placed maps give to level cells.
#pragma once

#include "core/hex_geometry.h"

// Colour 0 does nothing; another sets the cell's colour on the current level.
void set_map_cell_colour(const coord_def& cell, int colour);
