// Conversions between storage cells, cube positions and screen positions of the map view,
// relative to the current view_geometry, which they read and never change.
#pragma once

#include "core/hex_geometry.h"

struct screen_layout;

// A screen offset (dx, dy) from the screen centre: east is two columns right, north-east
// one column right and one row up. Only offsets with an even dx + dy are cells.
coord_def hex_to_view_offset(const hex_vec& v);
// Exact only for a cell offset; a blank column beside the centre gives zero.
hex_vec view_offset_to_hex(const coord_def& d);
bool view_offset_is_cell(const coord_def& d);

// Screen position (1-based column, row) of a cell, and the cell drawn at a screen position.
coord_def grid_to_view(const hex_pos& p);
coord_def grid_to_view(const coord_def& cell);
hex_pos view_to_grid(const coord_def& s);
bool view_is_cell(const coord_def& s);

// The index in the 19 by 19 sight window: c - player cell + (9, 9).
coord_def grid_to_los_window(const coord_def& c);
coord_def view_to_los_window(const coord_def& s);

// The storage cell drawn at the screen position lies in the 17 by 17 sight box.
bool view_in_sight_box(int x, int y);
bool grid_in_view_window(const screen_layout& geometry, const hex_pos& p);

// In the sight box and either seen in the sight window or the player's own screen cell.
bool view_cell_seen(int x, int y);
bool view_cell_seen(const coord_def& s);
// The same for a storage cell.
bool grid_cell_seen(int x, int y);
