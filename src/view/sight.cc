#include "view/sight.h"

#include "core/level_state.h"
#include "player/player_whereabouts.h"

// TODO: calc_line_of_sight, which fills the sight window (current_level.view_objects) that
// these tests read, comes with the line-of-sight code.
bool see_grid(int x, int y, const hex_pos& viewer) {
    const coord_def& v = viewer.cell;
    if (x == v.x && y == v.y)
        return true;
    if (hex_distance(x, y, v.x, v.y) > sight_window_radius)
        return false;
    const int wx = x - v.x + view_window_size / 2;
    const int wy = y - v.y + view_window_size / 2;
    // Within distance 8 the storage offset may still leave the 19 by 19 window.
    if (wx < 0 || wx >= view_window_size || wy < 0 || wy >= view_window_size)
        return false;
    return current_level.view_objects[wx][wy] != 0;
}

bool see_grid(int x, int y) { return see_grid(x, y, current_player_whereabouts().position); }

bool see_grid(const coord_def& cell) { return see_grid(cell.x, cell.y); }

bool cell_in_view(int x, int y) { return see_grid(x, y); }
