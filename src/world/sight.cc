/*
 * Decides whether a cell is visible and whether a monster has its foe near. The see_grid overloads
 * and cell_in_view lead to see_grid_from, and both monster overloads to near_foe_from; they differ
 * in whether the player's cell is passed in or looked up. Visibility is read from
 * current_level.view_objects, which is indexed relative to the viewer, so the cell used must be
 * the one the window was filled for.
 */
#include "world/sight.h"

#include "world/level_state.h"
#include "world/player_whereabouts.h"

namespace {

bool within_eight(int x1, int y1, int x2, int y2) {
    const int dx = x1 - x2;
    const int dy = y1 - y2;
    return dx >= -8 && dx <= 8 && dy >= -8 && dy <= 8;
}

bool see_grid_from(int x, int y, const coord_def& v) {
    if (x == v.x && y == v.y)
        return true;
    // Shifts the offset so that the viewer is at the centre: with a 19-wide window, x 43 seen from
    // x 40 gives 3 + 9 = 12.
    const int wx = x - v.x + view_window_size / 2;
    const int wy = y - v.y + view_window_size / 2;
    // Within distance 8 the storage offset may still leave the 19 by 19 window; the cheap
    // window test goes first, as most cells asked about lie far outside it.
    if (wx < 0 || wx >= view_window_size || wy < 0 || wy >= view_window_size)
        return false;
    // The window is square in storage, so a cell can be inside it and still be out of hex range.
    if (hex_distance(x, y, v.x, v.y) > sight_window_radius)
        return false;
    return current_level.view_objects[wx][wy] != 0;
}

bool near_foe_from(const monsters& monster, int foe, const coord_def& p) {
    if (foe == FOE_PLAYER) {
        if (!within_eight(monster.x, monster.y, p.x, p.y))
            return false;
        // The distance test above keeps each offset within -8 to 8, so the indices run from 1 to
        // 17 and stay inside the window.
        return current_level.view_objects[monster.x - p.x + 9][monster.y - p.y + 9] != 0;
    }
    if (foe < 0 || foe >= MAX_MONSTERS)
        return false;
    const monsters& other = current_level.mons[foe];
    // Between monsters only an occupied slot and closeness count; walls between them are not
    // considered.
    return other.type != -1 && within_eight(monster.x, monster.y, other.x, other.y);
}

}  // namespace

bool see_grid(int x, int y, const hex_pos& viewer) { return see_grid_from(x, y, viewer.cell); }

bool see_grid(int x, int y) { return see_grid_from(x, y, current_player_cell()); }

bool see_grid(const coord_def& cell) { return see_grid(cell.x, cell.y); }

bool cell_in_view(int x, int y) { return see_grid(x, y); }

bool monster_near_foe(const monsters& monster, int foe, const hex_pos& player) {
    return near_foe_from(monster, foe, player.cell);
}

bool monster_near_foe(const monsters& monster, int foe) { return near_foe_from(monster, foe, current_player_cell()); }
