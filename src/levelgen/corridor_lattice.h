// The corridor search's view of the level: every cell on the cube lattice with what a jump
// needs of it, kept from one search to the next and brought up to date from the grid.
#pragma once

#include <array>

#include "core/hex_geometry.h"

// A search reads its cells on the cube lattice, row by cube y, with a margin of one cell round
// the level arrays: a step along a direction is then one fixed change of index, and a step off
// the arrays lands on the margin, which is never usable.
inline constexpr int lattice_x_offset = 83;  // cube x -82 to 84 inside the arrays
inline constexpr int lattice_y_offset = 57;  // cube y -56 to 55 inside the arrays
inline constexpr int lattice_width = 176;    // 169 cells at the least
inline constexpr int lattice_rows = 114;
inline constexpr int lattice_cells = lattice_width * lattice_rows;

constexpr int lattice_row(const hex_pos& p) { return p.cube.y + lattice_y_offset; }
constexpr int lattice_index(const hex_pos& p) { return lattice_row(p) * lattice_width + p.cube.x + lattice_x_offset; }
constexpr int lattice_step(const hex_vec& d) { return d.y * lattice_width + d.x; }
// The cube of a lattice cell. Indices are never negative.
constexpr hex_vec lattice_cube(int index) {
    const auto i = static_cast<unsigned>(index);
    const int x = static_cast<int>(i % lattice_width) - lattice_x_offset;
    const int y = static_cast<int>(i / lattice_width) - lattice_y_offset;
    return hex_vec(x, y, -x - y);
}

// A cell's kind: its bits, and the rest the cost of stepping onto it: 1 on open ground and 6
// through rock, and 2 more outside the hexagon 6 inside the map's rim. 0 off the arrays.
inline constexpr unsigned char lattice_usable = 1;  // in bounds, and the mask allows it
inline constexpr unsigned char lattice_open = 2;
constexpr int lattice_step_cost(unsigned char kind) { return kind >> 2; }

using lattice_kinds = std::array<unsigned char, lattice_cells>;

// The kinds of every lattice cell for the current grid, level_build_mask and mask. Valid until
// the next call; a call rereads only the cells whose feature or mask value changed since the
// last one with the same mask.
const lattice_kinds& corridor_lattice_kinds(int mask);
