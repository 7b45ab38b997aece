// The labyrinth's maze carver, its centre and the marker of its entrance.
#pragma once

#include <vector>

#include "core/hex_geometry.h"
#include "core/hex_region.h"

// Widens a span round a map by n (at most 6, made even) cells on each side.
void widen_maze_span(int n, int& start, int& extent);

// The cells two storage steps up, left, right and down from c that the region holds, in a
// random order.
std::vector<coord_def> shuffled_maze_steps(const coord_def& c, const hex_region& region);

// Carves passages from c through the rock of the region, two cells a step; one step in five
// is carved from only after the others. Runs on an explicit stack in the order of the
// recursive rule.
void carve_maze_from(const coord_def& c, const hex_region& region);

// Carves the maze from a random cell of the region; returns a random floor cell of it. Vetoes
// the try when no floor cell is found within the search limit.
coord_def carve_maze(const hex_region& region);

// The escape hatch at the maze's end.
// TODO: first the treasure pile (8 + random2avg(9, 2) random items by make_random_item at three
// times the absolute depth) and the minotaur (type 74, place_monster_at) on the cell, once
// random item creation and monster placement exist.
void place_labyrinth_centre(const coord_def& cell);

// Up to 2,000 draws: a floor cell at squared storage distance 400 or more from centre with no
// map cell within 4; (0, 0) when none.
coord_def find_far_floor(const hex_region& region, const coord_def& centre);

// A feature marker for enter_labyrinth on a far floor cell, when one is found within bounds.
void mark_labyrinth_entrance(const hex_region& region, const coord_def& centre);

// TODO: fit_map_simple (map index, placement) with the map fitter, on a scratch glyph grid.
