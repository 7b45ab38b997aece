// Digging a corridor between two cells of a level under construction, around masked cells.
#pragma once

#include "core/hex_geometry.h"

// Most nodes the path search takes from its open list before it gives up.
constexpr int hex_pathfind_expansion_limit = 5000;

// A best-first search over jumps of at most 8 cells that prefers open ground, never entering
// a cell whose mask meets mask or one outside in_bounds; digs floor where the path is not
// open. False, changing nothing, with "join_the_dots_hex_pathfind failed to find path" on
// the warning channel when no path is found (or from lies outside the arrays).
bool join_the_dots_hex_pathfind(const hex_pos& from, const hex_pos& to, int mask);

// A direct line that sidesteps unusable cells, digging as it goes; true when it reached to,
// or (with stop_at_open) open ground after from.
bool join_the_dots_hex_line(const hex_pos& from, const hex_pos& to, int mask, bool stop_at_open);
