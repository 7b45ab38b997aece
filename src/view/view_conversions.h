// Conversions between storage cells, cube positions and screen positions of the map view,
// relative to the current view_geometry, which they read and never change.
#pragma once

#include "core/hex_geometry.h"
#include "ui/view_geometry.h"

struct screen_layout;

// hex_to_view_offset and grid_to_view come with the layout (ui/view_geometry.h).
// Only screen offsets with an even dx + dy are cells.
// Exact only for a cell offset; a blank column beside the centre gives zero.
hex_vec view_offset_to_hex(const coord_def& d);
bool view_offset_is_cell(const coord_def& d);

// The cell drawn at a screen position.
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
