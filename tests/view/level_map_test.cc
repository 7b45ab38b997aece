/*
 * Drives the level map with queued keys and mouse clicks and checks the cell it hands back in x
 * and y, the rows it draws and the exclusions and waypoints it changes. All keys must be queued
 * before level_map_screen is called, and they must include one that ends it: '.' chooses a cell,
 * and Escape leaves in travel mode, which the last argument turns on. Features have to be
 * remembered first, or the cycling keys find nothing.
 */
#include "view/level_map.h"

#include <gtest/gtest.h>

#include "../support/view_level.h"
#include "world/level_state.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "world/player.h"
#include "world/map_memory.h"
#include "travel/travel_exclusions.h"
#include "travel/waypoints.h"

class level_map : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        // Without the title the map starts in the first row, which the expected player row of 12
        // relies on.
        current_options.level_map_title = false;
    }
    void keys(const std::string& text) {
        for (const char c : text)
            host().push_char(static_cast<unsigned char>(c));
    }
    // Remembers the cell as seen with the feature.
    static void remember(const coord_def& cell, int feature) {
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feature);
        set_map_memory(cell.x, cell.y, static_cast<unsigned short>(feature), 7);
        mark_map_seen(cell.x, cell.y);
    }
    int player_row() {
        for (int row = 0; row < 24; ++row)
            if (host().row_text(row).find('@') != std::string::npos)
                return row + 1;
        return -1;
    }
};

TEST_F(level_map, opens_on_the_player_and_chooses_the_cursor_cell) {
    int x = -1;
    int y = -1;
    keys("l.");
    level_map_screen(x, y, false);
    EXPECT_EQ(coord_def(x, y), (hex_pos(you.grid_pos) + hex_dir_east).cell);
    EXPECT_EQ(player_row(), 12);
}

TEST_F(level_map, the_title_takes_the_first_row) {
    current_options.level_map_title = true;
    int x = -1;
    int y = -1;
    keys(".");
    level_map_screen(x, y, false);
    EXPECT_EQ(player_row(), 13);
    std::string title = host().row_text(0);
    EXPECT_EQ(title.rfind("Level 1 of the Dungeon ", 0), 0u) << title;
    // The hint has 18 characters, so starting at column 62 it ends exactly at the right edge of
    // 80.
    EXPECT_EQ(title.substr(62), "(Press ? for help)") << title;
}

TEST_F(level_map, escape_leaves_travel_mode_and_is_ignored_otherwise) {
    int x = -1;
    int y = -1;
    keys("\x1b");
    level_map_screen(x, y, true);
    // Leaving by Escape does not write to x, so the caller's -1 shows that no cell was chosen.
    EXPECT_EQ(x, -1);

    // Outside travel mode Escape does nothing, so the '.' after it is still read and chooses the
    // player's cell.
    keys("\x1b.");
    level_map_screen(x, y, false);
    EXPECT_EQ(coord_def(x, y), you.grid_pos);
}

TEST_F(level_map, choosing_the_players_cell_in_travel_mode_goes_to_the_last_destination) {
    you.travel_x = 60;
    you.travel_y = 50;
    int x = -1;
    int y = -1;
    // The first '.' falls on the player's own cell and only moves the cursor to the last
    // destination; the second one chooses that cell.
    keys("..");
    level_map_screen(x, y, true);
    EXPECT_EQ(coord_def(x, y), coord_def(60, 50));
}

TEST_F(level_map, the_map_scrolls_at_the_margins) {
    // Up from row 12 to row 5 (four rows above it): no scroll yet.
    int x = -1;
    int y = -1;
    // Four steps y and three steps u alternate, so the cursor climbs seven rows almost straight,
    // 12 - 7 = 5. Their sum is hex_vec(-4, 7, -3).
    keys("yuyuyuy.");
    level_map_screen(x, y, false);
    EXPECT_EQ(player_row(), 12);
    EXPECT_EQ(coord_def(x, y), (hex_pos(you.grid_pos) + hex_vec(-4, 7, -3)).cell);

    // One row more, into the margin: the map shifts two rows down.
    keys("yuyuyuyu.");
    level_map_screen(x, y, false);
    // The eighth step would put the cursor in row 4. The shift by two rows takes the player from
    // 12 to 14.
    EXPECT_EQ(player_row(), 14);
}

TEST_F(level_map, cycling_keys_find_remembered_features) {
    const coord_def near_stairs = (hex_pos(you.grid_pos) + hex_vec(3, 0, -3)).cell;
    const coord_def far_stairs = (hex_pos(you.grid_pos) + hex_vec(-10, 4, 6)).cell;
    remember(near_stairs, 82);
    remember(far_stairs, 83);
    int x = -1;
    int y = -1;
    keys(">.");
    level_map_screen(x, y, false);
    EXPECT_EQ(coord_def(x, y), near_stairs);
    // Each call opens the map at the player again, so the count of '>' keys starts afresh: one
    // finds the nearer stairs, two the farther, and three wrap round.
    keys(">>.");
    level_map_screen(x, y, false);
    EXPECT_EQ(coord_def(x, y), far_stairs);
    keys(">>>.");
    level_map_screen(x, y, false);
    EXPECT_EQ(coord_def(x, y), near_stairs);
    // A key that finds nothing leaves the cursor where it is.
    keys("_.");
    level_map_screen(x, y, false);
    EXPECT_EQ(coord_def(x, y), you.grid_pos);
}

TEST_F(level_map, the_feature_list_cycles_in_order_and_wraps) {
    const coord_def a(50, 50), b(60, 60), c(70, 40);
    remember(a, 82);
    remember(b, 86);
    remember(c, 84);
    const std::vector<coord_def> features = {a, b, c};
    // The state carries the position from call to call, so all calls of one cycle must share it.
    level_map_cycle state;
    coord_def found;
    std::vector<coord_def> picked;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(cycle_in_list(features, '>', false, state, found));
        picked.push_back(found);
    }
    // The entry b does not answer to '>' and is skipped; after c the search wraps to a.
    EXPECT_EQ(picked, (std::vector<coord_def>{a, c, a}));
    ASSERT_TRUE(cycle_in_list(features, '>', true, state, found));
    // Going backwards from a wraps to the end of the list, which is c.
    EXPECT_EQ(found, c);
    EXPECT_FALSE(cycle_in_list(features, '_', false, state, found));
    // A key without a match also resets the state, so the next search starts afresh.
    EXPECT_EQ(state.count, 0);
}

// A click picks the cell drawn under it: the player's own, or the one two columns to its right.
TEST_F(level_map, a_left_click_chooses_the_cell_drawn_under_it) {
    current_options.mouse_input = true;
    struct case_row {
        int columns_right;
        hex_vec step;
    };
    // One step east is two columns on the screen, hence the pairing of 2 with hex_dir_east.
    for (const case_row& row : {case_row{0, hex_vec()}, case_row{2, hex_dir_east}}) {
        int x = -1;
        int y = -1;
        keys(".");  // draws the map once, so that the player's column can be found
        level_map_screen(x, y, false);
        const int screen_row = player_row() - 1;
        // If no '@' was drawn, player_row() gives -1 and this row would be -2, which must not be
        // used as an index.
        ASSERT_GE(screen_row, 0);
        const int column = static_cast<int>(host().row_text(screen_row).find('@'));
        host().push_mouse(column + row.columns_right, screen_row, mouse_button_left);
        level_map_screen(x, y, false);
        EXPECT_EQ(coord_def(x, y), (hex_pos(you.grid_pos) + row.step).cell) << row.columns_right;
    }
}

// Ctrl-X excludes the cursor's cell with radius 8, 'x' cycles the radius, Ctrl-E erases all.
TEST_F(level_map, exclusion_keys_act_on_the_cursor_cell) {
    const coord_def east = (hex_pos(you.grid_pos) + hex_dir_east).cell;
    remember(east, 67);
    int x = -1;
    int y = -1;
    // Travel mode is on so that Escape can end the screen after the key under test.
    keys("l\x18\x1b");
    level_map_screen(x, y, true);
    ASSERT_NE(find_exclusion(east), nullptr);
    EXPECT_EQ(find_exclusion(east)->radius, 8);
    // The exclusion outlives the screen, so a second visit can change it: the radius goes from 8
    // to 1.
    keys("lx\x1b");
    level_map_screen(x, y, true);
    EXPECT_EQ(find_exclusion(east)->radius, 1);
    keys("\x05\x1b");
    level_map_screen(x, y, true);
    EXPECT_TRUE(current_exclusions.empty());
}

// A waypoint set from the map shows its digit on floor, and 'W' finds it.
TEST_F(level_map, a_waypoint_shows_its_digit_and_w_cycles_to_it) {
    const coord_def target = (hex_pos(you.grid_pos) + hex_dir_east * 3).cell;
    remember(target, 67);
    int x = -1;
    int y = -1;
    // The literal is split because a hex escape takes in every hex digit that follows, so "\x175"
    // would be read as one character. Ctrl-W asks for the waypoint and 5 names it.
    keys("lll\x17" "5\x1b");
    level_map_screen(x, y, true);
    EXPECT_EQ(waypoint_at(target.x, target.y), '5');
    // The map opens at the player again, so reaching the target shows that W moved the cursor.
    keys("W.");
    level_map_screen(x, y, false);
    EXPECT_EQ(coord_def(x, y), target);
    bool digit_shown = false;
    for (int row = 0; row < 24; ++row)
        digit_shown = digit_shown || host().row_text(row).find('5') != std::string::npos;
    EXPECT_TRUE(digit_shown);
}
