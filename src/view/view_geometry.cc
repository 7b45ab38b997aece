/*
 * Computes the shared screen layout from the console size: map view at the top left, messages
 * below it, status panel to its right.
 */
#include "view/view_geometry.h"

#include <algorithm>

#include "core/end_program.h"
#include "game/game_state.h"
#include "options/option_values.h"
#include "ui/console/console.h"
#include "ui/redraw_everything.h"

screen_layout view_geometry;

void reset_view_geometry() { view_geometry = screen_layout{}; }

namespace {

constexpr int min_columns = 80;
constexpr int min_rows = 24;
constexpr int min_view_side = 17;

// An odd size of at least 17.
int odd_view_side(int n) {
    // An odd side leaves one centre cell: 36 becomes 35, while 16 drops to 15 and is then raised
    // to 17.
    if (n % 2 == 0)
        --n;
    return n <= 16 ? min_view_side : n;
}

}  // namespace

void init_view_geometry(screen_layout& g) {
    const int columns = console_columns();
    const int rows = console_rows();
    g.terminal_size = {columns, rows};
    if ((columns < min_columns || rows < min_rows) && !game_state.game_started)
        end_program(1, false, "Terminal too small (%d,%d), need at least (80,24)", columns, rows);

    // With 24 rows and a height option of at least 17, the view gets 17 rows and the messages the
    // 7 from row 18.
    g.view_size.y = odd_view_side(std::min(rows - 7, current_options.view_max_height));
    g.message_origin = {1, g.view_size.y + 1};
    g.message_size = {columns, rows - g.view_size.y};
    g.view_size.x = odd_view_side(std::min(columns - 44, current_options.view_max_width));
    g.screen_buffer.resize(g.view_size.x, g.view_size.y);

    g.panel_origin = {g.view_size.x + 4, 1};
    // Free columns right of the panel; up to 3 of them move it away from the map, so 2 shift it by
    // 2 and 10 by 3.
    const int gap = columns - (g.panel_origin.x + g.panel_size.x - 1);
    if (gap > 0)
        g.panel_origin.x += std::min(gap, 3);

    g.view_half_size = g.view_size / 2;
    // TODO: view_follow_player (geometry, the player's position, true) once the player's
    // position and the scrolling rules are built.
}

void on_console_resize(bool redraw) {
    // Cleared first, so a request raised during the work below is kept.
    game_state.resize_requested = false;
    if (game_state.resize_hook)
        game_state.resize_hook();
    else
        init_view_geometry(view_geometry);
    if (redraw)
        redraw_everything();
}
