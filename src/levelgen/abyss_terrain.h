// The Abyss's terrain: the first chaos, fresh areas over wiped cells, a feature near a cell and new level colours.
#pragma once

#include "core/hex_geometry.h"

// Where the player stands after every new area and every shift.
inline constexpr coord_def abyss_anchor{45, 35};

// Random floor, walls and doors over x and y 5 to 106, floor at the anchor, and one chance in
// 5 of a Lugonu altar near it.
void generate_abyss();

// Up to tries cells drawn within radius (dy drawn first); the first that is not the centre,
// lies in the array and holds on gets value. False after tries misses.
bool place_feature_near(const coord_def& centre, int radius, int on, int value, int tries);

// Every wiped cell (feature 0) of the inclusive rectangle becomes floor (sometimes with an
// item) or one of five features drawn for the area; any cell may become an exit or an altar.
// The player's map memory is cleared.
void abyss_generate_area(int x1, int y1, int x2, int y2);

// New rock and floor colours, never the old ones, light grey or white.
void set_abyss_colours();
