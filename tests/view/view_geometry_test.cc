/*
 * Runs init_view_geometry on headless consoles of given sizes, compares the layout with a table,
 * and checks what a console below the minimum does before and during a game.
 */
#include "view/view_geometry.h"

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "game/game_state.h"
#include "options/option_values.h"

namespace {

struct layout_case {
    int columns, rows, max_width, max_height;
    coord_def view_size, panel_origin, message_origin, message_size;
};

// The message window starts right below the view and takes the rows left over: 30 rows less a view
// of 23 leave 7. Limits of 40 by 20 give a view of 39 by 19.
const layout_case layout_cases[] = {
    {80, 24, 33, 17, {33, 17}, {40, 1}, {1, 18}, {80, 7}},
    {100, 30, 33, 17, {33, 17}, {40, 1}, {1, 18}, {100, 13}},
    {100, 30, 113, 113, {55, 23}, {60, 1}, {1, 24}, {100, 7}},
    {100, 30, 40, 20, {39, 19}, {46, 1}, {1, 20}, {100, 11}},
};

TEST(view_geometry, the_layout_follows_the_console_size_and_the_options) {
    for (const auto& c : layout_cases) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << " max " << c.max_width << ","
                                        << c.max_height);
        // The console must exist first, since the layout takes its size from it.
        const headless_console console(c.columns, c.rows, headless_console::library);
        current_options.view_max_width = c.max_width;
        current_options.view_max_height = c.max_height;
        screen_layout g;
        init_view_geometry(g);
        EXPECT_EQ(g.terminal_size, coord_def(c.columns, c.rows));
        EXPECT_EQ(g.view_size, c.view_size);
        EXPECT_EQ(g.panel_origin, c.panel_origin);
        EXPECT_EQ(g.message_origin, c.message_origin);
        EXPECT_EQ(g.message_size, c.message_size);
        EXPECT_EQ(g.view_half_size, c.view_size / 2);
        EXPECT_EQ(g.screen_buffer.size(), static_cast<std::size_t>(c.view_size.x * c.view_size.y));
    }
    // The options are global, so later tests need the defaults back.
    current_options = option_values();
}

TEST(view_geometry, a_small_console_ends_the_start_but_not_a_running_game) {
    // This runs in a child process. At 79 columns, one too few, it must end with code 1 before
    // reaching exit(0).
    EXPECT_EXIT(
        {
            const headless_console console(79, 30, headless_console::library);
            init_view_geometry(view_geometry);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "Terminal too small \\(79,30\\), need at least \\(80,24\\)");

    const headless_console console(60, 20, headless_console::library);
    game_state.game_started = true;
    screen_layout g;
    init_view_geometry(g);
    EXPECT_EQ(g.view_size, coord_def(17, 17));
}

}  // namespace
