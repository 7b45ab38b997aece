// Fitting a chosen map on the level: a working copy rebuilt by its Lua, randomly mirrored and
// turned, given a place, its glyphs written into a glyph grid for the vault placement.
#pragma once

#include <array>

#include "core/hex_geometry.h"
#include "levelgen/builder_state.h"

// [y][x] over the storage cells, one column and one row more than the arrays for the NULs.
inline constexpr int glyph_grid_size = hex_array_size + 1;
using map_glyph_grid = std::array<std::array<char, glyph_grid_size>, glyph_grid_size>;

// 25 attempts: the first 9 on the hexagonal grid, the others as a rectangle of storage cells.
inline constexpr int fit_attempts = 25;
inline constexpr int fit_hexagonal_attempts = 9;

// 'x' for every cell no map covers, NUL after the last column and in the last row.
void clear_glyph_grid(map_glyph_grid& grid);

// Fits the map of map_list at map_index (a valid index) into the grid. The working copy's
// orientation after its random turns (1 for a minivault), or -1 when every attempt failed,
// including when no preparation succeeded. The level is tested for collisions only when
// check_collisions is set and clobber is not; the level itself is never changed.
int fit_map_on_level(map_glyph_grid& grid, vault_placement& placement, int map_index,
                     bool check_collisions, bool clobber);

// The top-left cell of the placement's working copy placed as a rectangle, by its orientation;
// a floating map is centred on the placement's pos when that lies in the array interior.
coord_def rectangle_fit_corner(vault_placement& placement);

// Moves pos so that a map of size, turned by rotation sixths (-1: a rectangle of storage cells),
// lies inside the level. False, pos unchanged, when no such position exists (width + height
// above 168 for a turned map).
bool fit_anchor_in_hexagon(hex_pos& pos, const coord_def& size, int rotation);

// No builder mask, item or monster on the cell, and a wall, door, floor, water or lava there.
bool map_cell_is_free(const coord_def& cell);
