/*
 * Translates between map cells, screen positions and sight-window indexes using the current
 * view_geometry. The sight tests build on these steps: a storage cell is first turned into its
 * screen position, then looked up in the window.
 */
#include "view/view_conversions.h"

#include "world/level_state.h"
#include "world/player_whereabouts.h"
#include "ui/view_geometry.h"

// Two columns make one step along a row: (2, 0) gives (1, 0, -1), and (1, 1) gives (1, -1, 0).
hex_vec view_offset_to_hex(const coord_def& d) { return hex_vec((d.x + d.y) / 2, -d.y, (d.y - d.x) / 2); }

bool view_offset_is_cell(const coord_def& d) { return (d.x + d.y) % 2 == 0; }

hex_pos view_to_grid(const coord_def& s) {
    return view_geometry.view_centre + view_offset_to_hex(s - view_geometry.screen_centre());
}

bool view_is_cell(const coord_def& s) { return view_offset_is_cell(s - view_geometry.screen_centre()); }

// The added (1, 1) puts the box's first cell at index 1, leaving a border row and column.
coord_def grid_to_los_window(const coord_def& c) { return c - view_geometry.sight_box_min + coord_def(1, 1); }

coord_def view_to_los_window(const coord_def& s) { return grid_to_los_window(view_to_grid(s).cell); }

bool view_in_sight_box(int x, int y) { return view_geometry.in_sight_box(view_to_grid(coord_def(x, y)).cell); }

bool grid_in_view_window(const screen_layout& geometry, const hex_pos& p) {
    return geometry.in_view_window(grid_to_view(p));
}

bool view_cell_seen(int x, int y) {
    // Must come first: it keeps the window indexes below within the array.
    if (!view_in_sight_box(x, y))
        return false;
    const coord_def w = view_to_los_window(coord_def(x, y));
    if (current_level.view_objects[w.x][w.y] != 0)
        return true;
    return grid_to_view(current_player_whereabouts().position) == coord_def(x, y);
}

bool view_cell_seen(const coord_def& s) { return view_cell_seen(s.x, s.y); }

bool grid_cell_seen(int x, int y) { return view_cell_seen(grid_to_view(coord_def(x, y))); }
