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

// 8 + random2avg(9, 2) random items of the treasure classes on the cell, at item level three
// times the absolute depth.
void place_treasure_pile(const coord_def& cell);
// The treasure pile, a sleeping minotaur on it, and the escape hatch under both.
void place_labyrinth_centre(const coord_def& cell);

// Up to 2,000 draws: a floor cell at squared storage distance 400 or more from centre with no
// map cell within 4; (0, 0) when none.
coord_def find_far_floor(const hex_region& region, const coord_def& centre);

// A feature marker for enter_labyrinth on a far floor cell, when one is found within bounds.
void mark_labyrinth_entrance(const hex_region& region, const coord_def& centre);

struct vault_placement;
// The map fitter's result for the map, on a scratch glyph grid, without collision tests.
int fit_map_simple(int map_index, vault_placement& placement);
