// The terrain feature that a glyph of a level-design map stands for.
#pragma once

#include "core/hex_geometry.h"

class map_def;

// Not a feature: the cell is not part of the map.
inline constexpr int no_glyph_feature = 281;

// glyph -1 reads the glyph at the map's local cell (a cell outside its rows is blank). A blank
// gives no_glyph_feature. With a map, the glyph's keyed spec decides first (a draw among its
// features, kept by a fixed spec): its feature, else its glyph's plain meaning, else
// enter_shop for a shop, undiscovered_trap for a trap, else floor. Without one, the plain
// meaning: 'B' is always altar_zin, 'C' draws an altar for the branch, an unknown glyph is
// floor.
int glyph_to_feature(map_def* map, const coord_def& cell, int glyph);

// The plain meaning of a glyph, as a map without keyed specs reads it: 'B' altar_zin, 'C' an
// altar drawn for the branch, glyph 0 rock, any glyph outside the table floor.
int plain_glyph_feature(int glyph);
