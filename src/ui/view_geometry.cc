/*
 * Divides the console between map view, panel and messages, and moves the view centre as the
 * player moves. init_view_geometry sizes the areas and then centres the view by force; later calls
 * of view_follow_player scroll only as far as the margins ask. The drawing helpers turn hex
 * positions into screen cells through the shared view_geometry, so they are right only for the
 * centre it holds at that moment.
 */
#include "ui/view_geometry.h"

#include <algorithm>

#include "core/end_program.h"
#include "core/global_resets.h"
#include "core/game_state.h"
#include "options/option_values.h"
#include "world/player_whereabouts.h"
#include "ui/console/console.h"
#include "ui/redraw_everything.h"

screen_layout view_geometry;

void reset_view_geometry() { view_geometry = screen_layout{}; }

static const global_reset_registration reset_view_geometry_registration(
    240, reset_view_geometry, {"view_geometry"});

namespace {

constexpr int min_columns = 80;
constexpr int min_rows = 24;
constexpr int min_view_side = 17;

// An odd size of at least 17.
int odd_view_side(int n) {
    // An odd side leaves equally many cells on both sides of the centre: 34 becomes 33, while 16
    // becomes 15 and is then raised to 17.
    if (n % 2 == 0)
        --n;
    return n <= 16 ? min_view_side : n;
}

// Eight cells each way on the doubled-column screen.
constexpr int sight_columns = 16;
constexpr int sight_rows = 8;
constexpr int sight_box_reach = 8;
// Two screen rows down.
constexpr hex_vec two_rows_down{1, -2, 1};

// t1 and t2 count the columns by which the sight range passes the left or right margin. One step
// east is two columns, hence the halving: with half width 16, margin 0 and dx -2, t1 is 2 and the
// centre moves one hex west.
void follow_across(screen_layout& g, int dx, int margin) {
    const int t1 = (margin - g.view_half_size.x) - (dx - sight_columns);
    const int t2 = (dx + sight_columns) - (g.view_half_size.x - margin);
    if (t1 > 0)
        g.view_centre -= hex_dir_east * (t1 / 2);
    else if (t2 > 0)
        g.view_centre += hex_dir_east * (t2 / 2);
}

void follow_up_or_down(screen_layout& g, const hex_pos& p, int dx, int dy, int margin) {
    const int u1 = (margin - g.view_half_size.y) - (dy - sight_rows);
    const int u2 = (dy + sight_rows) - (g.view_half_size.y - margin);
    if (u1 <= 0 && u2 <= 0)
        return;
    const hex_pos old = g.view_centre;
    // Moving the centre by the player's own step keeps the player at the same screen row; this
    // needs last_player_pos to hold the position before the step.
    if (current_options.symmetric_scroll && p.distance(g.last_player_pos) == 1) {
        g.view_centre += p - g.last_player_pos;
    } else if (u1 > 0) {
        g.view_centre -= two_rows_down * (u1 / 2);
        // An odd row is left over after the two-row steps, and a single row can only be crossed
        // diagonally, so the side the player is on picks the diagonal. For u1 = 3 that is one
        // double step and one diagonal.
        if (u1 % 2)
            g.view_centre += dx <= 0 ? hex_dir_northwest : -hex_dir_southwest;
    } else {
        g.view_centre += two_rows_down * (u2 / 2);
        if (u2 % 2)
            g.view_centre += dx < 0 ? hex_dir_southwest : -hex_dir_northwest;
    }
    if (!(g.view_centre == old) && current_options.center_on_scroll)
        g.view_centre = p;
}

}  // namespace

void view_follow_player(screen_layout& g, const hex_pos& p, bool force) {
    if (force || current_options.view_lock_x || current_options.view_lock_y) {
        g.view_centre = p;
    } else {
        // The caps keep opposite margins from both asking for a scroll: at the cap t1 is -dx and
        // t2 is dx, so at most one is positive.
        const int mx = std::min(current_options.scroll_margin_x, g.view_half_size.x - sight_columns);
        const int my = std::min(current_options.scroll_margin_y, g.view_half_size.y - sight_rows);
        const hex_vec v = p - g.view_centre;
        // The screen offset (x - z, -y) of the player from the view centre.
        const int dx = v.x - v.z;
        const int dy = -v.y;
        follow_across(g, dx, mx);
        follow_up_or_down(g, p, dx, dy, my);
    }
    const coord_def reach(sight_box_reach, sight_box_reach);
    g.sight_box_min = p.cell - reach;
    g.sight_box_max = p.cell + reach;
    // Stored last, because follow_up_or_down compares p with the previous position.
    g.last_player_pos = p;
}

void init_view_geometry(screen_layout& g) {
    const int columns = console_columns();
    const int rows = console_rows();
    g.terminal_size = {columns, rows};
    if ((columns < min_columns || rows < min_rows) && !game_state.game_started)
        end_program(1, false, "Terminal too small (%d,%d), need at least (80,24)", columns, rows);

    g.view_size.y = odd_view_side(std::min(rows - 7, current_options.view_max_height));
    g.message_origin = {1, g.view_size.y + 1};
    g.message_size = {columns, rows - g.view_size.y};
    g.view_size.x = odd_view_side(std::min(columns - 44, current_options.view_max_width));
    g.screen_buffer.resize(g.view_size.x, g.view_size.y);

    g.panel_origin = {g.view_size.x + 4, 1};
    // Columns left over to the right of the panel. On 80 columns a view 33 wide puts the panel at
    // 37, the gap is 3 and the panel moves to 40, ending in the last column.
    const int gap = columns - (g.panel_origin.x + g.panel_size.x - 1);
    if (gap > 0)
        g.panel_origin.x += std::min(gap, 3);

    g.view_half_size = g.view_size / 2;
    view_follow_player(g, current_player_whereabouts().position, true);
}

void on_console_resize(bool redraw) {
    game_state.resize_requested = false;
    if (game_state.resize_hook)
        game_state.resize_hook();
    else
        init_view_geometry(view_geometry);
    if (redraw)
        redraw_everything();
}

coord_def hex_to_view_offset(const hex_vec& v) { return coord_def(v.x - v.z, -v.y); }

coord_def grid_to_view(const hex_pos& p) {
    return view_geometry.screen_centre() + hex_to_view_offset(p - view_geometry.view_centre);
}

coord_def grid_to_view(const coord_def& cell) { return grid_to_view(hex_pos(cell)); }
