/*
 * Checks how the console is divided into view, panel and message area, how map cells turn into
 * screen positions and back, how the view follows the player, and how targeting commands map to
 * directions. init_view_geometry works from the console size, the options and the player's cell,
 * so these have to be in place before it is called. The conversions then read the global
 * view_geometry, while other tests fill a screen_layout of their own. Options are global too and
 * are put back to their defaults after use.
 */
#include "ui/view_geometry.h"

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "core/game_state.h"
#include "options/option_values.h"

namespace {

struct layout_case {
    int columns, rows, max_width, max_height;
    coord_def view_size, panel_origin, message_origin, message_size;
};

// The messages start on the row below the view and take the rows that are left: 30 rows less a
// view of 19 leave 11. An even limit gives an odd size, 40 by 20 becoming 39 by 19, so that the
// view has a middle cell. In the third case the console and not the option sets the limit.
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
        // Integer division: 33 by 17 gives 16 by 8, the distance from the middle cell to each
        // edge.
        EXPECT_EQ(g.view_half_size, c.view_size / 2);
        EXPECT_EQ(g.screen_buffer.size(), static_cast<std::size_t>(c.view_size.x * c.view_size.y));
    }
    current_options = option_values();
}

TEST(view_geometry, a_small_console_ends_the_start_but_not_a_running_game) {
    // The layout ends the process, so it runs in a child. If it returned, exit(0) would give the
    // wrong code and the test would fail. The console is just one column too narrow.
    EXPECT_EXIT(
        {
            const headless_console console(79, 30, headless_console::library);
            init_view_geometry(view_geometry);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "Terminal too small \\(79,30\\), need at least \\(80,24\\)");

    const headless_console console(60, 20, headless_console::library);
    // Once the game has started, the same check no longer ends the process, and a small view is
    // laid out instead.
    game_state.game_started = true;
    screen_layout g;
    init_view_geometry(g);
    EXPECT_EQ(g.view_size, coord_def(17, 17));
}

}  // namespace

#include "world/level_state.h"
#include "world/player.h"
#include "view/targeting_commands.h"
#include "view/view_conversions.h"

namespace {

// The default 80 by 24 layout with the view on the player at p; puts back the player's
// cell, the layout, the options and the sight window.
class view_conversion : public testing::Test {
protected:
    void SetUp() override {
        saved_cell = you.grid_pos;
        you.grid_pos = coord_def(50, 60);
        // With an empty sight window no cell but the player's own counts as seen, until a test
        // puts something in.
        current_level.view_objects.init(0);
        // This has to follow the move of the player, since the view is centred on the player's
        // cell.
        init_view_geometry(view_geometry);
    }
    void TearDown() override {
        you.grid_pos = saved_cell;
        current_level.view_objects.init(0);
        current_options = option_values();
        view_geometry = screen_layout();
    }
    hex_pos player_pos() const { return hex_pos(you.position()); }

    // As a member the console is built before SetUp runs, so the layout can ask for its size.
    headless_console console{80, 24, headless_console::game};
    coord_def saved_cell;
};

TEST_F(view_conversion, cells_are_drawn_on_doubled_columns_round_the_centre) {
    const hex_pos c = view_geometry.view_centre;
    EXPECT_EQ(c, player_pos());
    // The view is 33 by 17 and counts from 1, so its middle is column 17, row 9. A step east is
    // two columns; a diagonal step is one column and one row.
    EXPECT_EQ(grid_to_view(c), coord_def(17, 9));
    EXPECT_EQ(grid_to_view(c + hex_dir_east), coord_def(19, 9));
    EXPECT_EQ(grid_to_view(c - hex_dir_southwest), coord_def(18, 8));
    EXPECT_EQ(grid_to_view(c + hex_dir_southwest), coord_def(16, 10));
    EXPECT_EQ(grid_to_view((c + hex_dir_northwest).cell), coord_def(16, 8));

    EXPECT_EQ(view_offset_to_hex(coord_def(3, -1)), hex_vec(1, 1, -2));
    EXPECT_EQ(hex_to_view_offset(hex_vec(1, 1, -2)), coord_def(3, -1));
    // One column is only half a cell, and it is rounded towards the centre.
    EXPECT_EQ(view_offset_to_hex(coord_def(1, 0)), hex_zero);
    EXPECT_FALSE(view_is_cell(coord_def(18, 9)));
    EXPECT_TRUE(view_is_cell(coord_def(19, 9)));
    // A position is a cell when its column and row offsets from the centre add up to an even
    // number: -3 and -1 do, -3 and 0 do not.
    EXPECT_TRUE(view_offset_is_cell(coord_def(-3, -1)));
    EXPECT_FALSE(view_offset_is_cell(coord_def(-3, 0)));
    // The half positions on both sides of the centre belong to the centre cell.
    EXPECT_EQ(view_to_grid(coord_def(18, 9)), c);
    EXPECT_EQ(view_to_grid(coord_def(16, 9)), c);

    // Every cell of the window converts there and back.
    for (int y = 1; y <= 17; ++y)
        for (int x = 1; x <= 33; ++x) {
            const coord_def s(x, y);
            // The positions between cells are left out because view_to_grid rounds them, so they
            // would not come back unchanged.
            if (view_is_cell(s)) {
                EXPECT_EQ(grid_to_view(view_to_grid(s)), s) << s;
            }
        }
    // Eight cells east is column 17 + 16 = 33, the last one; the ninth would be column 35.
    EXPECT_TRUE(grid_in_view_window(view_geometry, c + hex_dir_east * 8));
    EXPECT_FALSE(grid_in_view_window(view_geometry, c + hex_dir_east * 9));
}

TEST_F(view_conversion, the_sight_window_and_the_sight_box) {
    const coord_def p = you.grid_pos;
    // The sight window is 17 by 17 and counts from 1, with the player at 9,9, so offsets from -8
    // to 8 become 1 to 17.
    EXPECT_EQ(grid_to_los_window(p), coord_def(9, 9));
    EXPECT_EQ(grid_to_los_window(p + coord_def(-8, 8)), coord_def(1, 17));

    // A corner of the box is farther than eight cells yet inside the box.
    const coord_def corner = p + coord_def(8, 8);
    EXPECT_GT(hex_distance(p, corner), 8);
    const coord_def s = grid_to_view(corner);
    EXPECT_TRUE(view_in_sight_box(s.x, s.y));
    EXPECT_FALSE(view_cell_seen(s));
    // The offset 8,8 is slot 17,17. Any value but the cleared 0 is not needed elsewhere: filling
    // this one slot makes the corner seen, by screen position and by map cell alike.
    current_level.view_objects[17][17] = 67;
    EXPECT_TRUE(view_cell_seen(s));
    EXPECT_TRUE(grid_cell_seen(corner.x, corner.y));
    const coord_def outside = grid_to_view(p + coord_def(9, 0));
    EXPECT_FALSE(view_in_sight_box(outside.x, outside.y));
    EXPECT_FALSE(view_cell_seen(outside));

    // The player's own cell even with an empty window.
    EXPECT_TRUE(view_cell_seen(grid_to_view(p)));
    EXPECT_FALSE(grid_cell_seen(p.x + 1, p.y));
}

TEST_F(view_conversion, the_view_follows_the_player) {
    // The default options lock the view on the player.
    view_follow_player(view_geometry, player_pos() + hex_dir_east * 3, false);
    EXPECT_EQ(view_geometry.view_centre, player_pos() + hex_dir_east * 3);

    // Unlocked, the default geometry still re-centres after every step.
    current_options.view_lock_x = current_options.view_lock_y = false;
    current_options.symmetric_scroll = false;
    // The steps start from the player's cell, three cells west of where the locked view was left.
    hex_pos p = player_pos();
    view_follow_player(view_geometry, p, true);
    const hex_vec steps[] = {hex_dir_east, hex_dir_northwest, hex_dir_southwest, -hex_dir_southwest,
                             -hex_dir_east, -hex_dir_northwest, hex_dir_east * 2};
    for (const hex_vec& step : steps) {
        SCOPED_TRACE(step);
        p += step;
        view_follow_player(view_geometry, p, false);
        EXPECT_EQ(view_geometry.view_centre, p);
        EXPECT_EQ(view_geometry.last_player_pos, p);
        // The sight box moves along with every step and reaches eight cells to each side in map
        // coordinates.
        EXPECT_EQ(view_geometry.sight_box_min, p.cell - coord_def(8, 8));
        EXPECT_EQ(view_geometry.sight_box_max, p.cell + coord_def(8, 8));
    }

    // A wider view scrolls only near its edge.
    current_options.view_max_width = 51;
    current_options.view_max_height = 21;
    const headless_console wide(100, 30, headless_console::library);
    // The options are set again after the second console is made, because init_view_geometry reads
    // them as they stand when it is called. A view of 51 by 21 fits: the layout table allows up to
    // 55 by 23 on this console.
    current_options.view_lock_x = current_options.view_lock_y = false;
    current_options.view_max_width = 51;
    current_options.view_max_height = 21;
    current_options.scroll_margin_x = current_options.scroll_margin_y = 0;
    screen_layout g;
    init_view_geometry(g);
    ASSERT_EQ(g.view_half_size, coord_def(25, 10));
    const hex_pos start = g.view_centre;
    // Half a cell beyond the edge is let be; a whole one scrolls by one cell.
    view_follow_player(g, start + hex_dir_east * 5, false);
    EXPECT_EQ(g.view_centre, start);
    view_follow_player(g, start + hex_dir_east * 6, false);
    EXPECT_EQ(g.view_centre, start + hex_dir_east);
    // Three rows up: one row, to the north-west for a player left of the centre.
    const hex_pos centre = g.view_centre;
    // Up and down, 10 rows less 8 leave 2, so two rows up change nothing and the third scrolls.
    view_follow_player(g, centre + hex_dir_northwest * 2, false);
    EXPECT_EQ(g.view_centre, centre);
    view_follow_player(g, centre + hex_dir_northwest * 3, false);
    EXPECT_EQ(g.view_centre, centre + hex_dir_northwest);
    // Symmetric scrolling repeats the player's step.
    current_options.symmetric_scroll = true;
    const hex_pos last = g.last_player_pos;
    // The player is now one column left of the centre and three rows up, which would scroll to the
    // north-west without symmetric scrolling. The view goes north-east, so it is the step that
    // counts.
    view_follow_player(g, last - hex_dir_southwest, false);
    EXPECT_EQ(g.view_centre, centre + hex_dir_northwest - hex_dir_southwest);
}

TEST(targeting_commands, directions_shifts_jumps_and_help) {
    // The commands from 1141 to 1148 repeat the directions of 1133 to 1140, eight higher. Some
    // commands inside the range have no hex direction and give hex_zero, as do 1132 and 1149 just
    // outside it.
    const std::pair<int, hex_vec> directions[] = {
        {1133, hex_dir_southwest}, {1134, hex_zero}, {1135, -hex_dir_northwest}, {1136, -hex_dir_east},
        {1137, hex_dir_east}, {1138, hex_dir_northwest}, {1139, hex_zero}, {1140, -hex_dir_southwest},
        {1141, hex_dir_southwest}, {1145, hex_dir_east}, {1147, hex_zero}, {1148, -hex_dir_southwest},
        {1132, hex_zero}, {1149, hex_zero},
    };
    for (const auto& [command, direction] : directions)
        EXPECT_EQ(targeting_command_direction(command), direction) << command;
    EXPECT_EQ(shifted_direction_command(1139), 1147);
    EXPECT_EQ(shifted_direction_command(1133), 1141);
    // A command that is already shifted, or is no direction at all, comes back unchanged, so
    // adding 8 twice cannot happen.
    EXPECT_EQ(shifted_direction_command(1141), 1141);
    EXPECT_EQ(shifted_direction_command(1000), 1000);
    EXPECT_EQ(feature_jump_key(1163), '^');
    EXPECT_EQ(feature_jump_key(1164), '\\');
    EXPECT_EQ(feature_jump_key(1167), '>');
    // The jump keys belong to 1163 up to 1167; the neighbours on both sides give 0 for no key.
    EXPECT_EQ(feature_jump_key(1168), 0);
    EXPECT_EQ(feature_jump_key(1162), 0);

    current_options.target_unshifted_dirs = false;
    EXPECT_EQ(targeting_help_line(0), "? - help, Shift-Dir - shoot in a straight line");
    current_options.target_unshifted_dirs = true;
    EXPECT_EQ(targeting_help_line(0), "? - help");
    EXPECT_EQ(targeting_help_line(1), "? - help, Dir - move target cursor");
    EXPECT_EQ(targeting_help_line(2), "? - help");
    current_options = option_values();
}

}  // namespace
