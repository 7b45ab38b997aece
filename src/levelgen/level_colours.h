// The floor and rock colours of a level, and the single cells that a map colours.
#pragma once

#include <string>

#include "core/hex_geometry.h"

// What the level colours depend on.
struct level_colour_place {
    int level_type = 0;
    int branch = 0;
    std::string level_type_name;  // "bazaar" for a bazaar
    int level_number = 0;         // absolute depth, 0-based
    int depth_in_branch = 1;
};

// 7 (light grey) for 0, else the colour.
int colour_or_lightgrey(int colour);
// Entry n mod 5 of blue, red, light blue, magenta, green.
int bazaar_floor_colour(int n);
// Rock and floor from the colours of Pandemonium monster set entries 8 and 9.
void set_pandemonium_colours();
// The current level's floor and rock colours for the place; in Vav outside depths 1 to 5
// the branch colours stay and "Odd colouring!" is printed.
void set_level_colours(const level_colour_place& place);
void set_level_colours();

// Colours the cell for the feature now there; colour 0 or a cell outside the arrays changes
// nothing.
void set_cell_colour(const coord_def& pos, int colour);
// Records the feature under every coloured cell.
void take_colour_snapshot();
// Uncolours the cells whose feature changed since it was recorded, then drops the record.
void apply_colour_snapshot();

class colour_snapshot_guard {
public:
    colour_snapshot_guard() { take_colour_snapshot(); }
    ~colour_snapshot_guard() { apply_colour_snapshot(); }
    colour_snapshot_guard(const colour_snapshot_guard&) = delete;
    colour_snapshot_guard& operator=(const colour_snapshot_guard&) = delete;
};
