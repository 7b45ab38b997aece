// The full-screen map of the remembered level with a cursor: browsing, scrolling and picking
// a cell, in travel mode also a travel destination.
#pragma once

#include <vector>

#include "core/hex_geometry.h"

// The console rows, one less with level_map_title.
int level_map_height();

// Draws the remembered map with origin at the map's top-left screen position.
void draw_level_map(const hex_pos& origin, bool travel_colours);

// Runs the screen until a cell is chosen (written to x, y) or, in travel mode, a key without
// a meaning is pressed (x, y untouched).
void level_map_screen(int& x, int& y, bool travel_mode);

// The cycling state of one screen: the last key, the count of matches passed and the start.
struct level_map_cycle {
    int last_key = 0;
    int count = 0;
    coord_def start{-1, -1};
};

// Travel mode: the next (backward: previous) match of the key in the feature list, wrapping;
// false when nothing in the list matches.
bool cycle_in_list(const std::vector<coord_def>& features, int key, bool backward, level_map_cycle& state,
                   coord_def& found);
// The next match of the key in the spiral of rings 1-110 around the start cell, wrapping to
// the first; false when nothing matches.
bool spiral_search(int key, level_map_cycle& state, coord_def& found);
