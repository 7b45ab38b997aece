/*
 * Exercises the console's text, cursor and cell calls against a headless host that keeps a grid of
 * cells, counts writes and records titles, modes and code pages. Text reaches the host through a
 * buffer that compares it with what is already shown, so many tests zero the host's counters,
 * draw, and check how many cells and calls went out. Console calls number columns and rows from 1
 * while the host numbers them from 0, so expected positions are one lower on the host side. Start
 * and shutdown tests install a host of their own, and those running in this process must put the
 * previous host and the game state back.
 */
#include "ui/console/console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "../../support/headless_console.h"
#include "core/game_state.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "ui/view_geometry.h"

namespace {

class console_output : public testing::Test, protected headless_console {
protected:
    console_output() : headless_console(80, 24, headless_console::library) {}
    // The base class has set up the console by now, so zeroing here means the absolute counts in
    // the tests cover only what the test itself draws.
    void SetUp() override { host.reset_counters(); }

    // Takes the row first and the column second, the reverse of console_goto, with both counted
    // from 1. A length reaching past the right edge gives a shorter string, not an error.
    std::string screen_text(int row, int column, int length) const {
        return host.row_text(row - 1).substr(static_cast<std::size_t>(column - 1),
                                             static_cast<std::size_t>(length));
    }
};

TEST_F(console_output, second_draw_sends_nothing) {
    console_goto(5, 3);
    console_write_string("Hello, dungeon");
    EXPECT_EQ(host.cells_written(), 14);
    EXPECT_EQ(host.write_calls(), 1);
    EXPECT_EQ(screen_text(3, 5, 14), "Hello, dungeon");

    // Zeroes the counters so that the second, identical draw is measured alone. It must find all
    // 14 cells unchanged and skip the host altogether.
    host.reset_counters();
    console_goto(5, 3);
    console_write_string("Hello, dungeon");
    EXPECT_EQ(host.cells_written(), 0);
    EXPECT_EQ(host.write_calls(), 0);
}

TEST_F(console_output, only_the_changed_span_is_written_once) {
    console_goto(1, 1);
    console_write_string("abcdefghij");
    host.reset_counters();
    console_goto(1, 1);
    console_write_string("abcXefgYij");
    // Columns 4 to 8: from the first to the last change, in one write.
    EXPECT_EQ(host.write_calls(), 1);
    // Only d and h differ, but the span X, e, f, g, Y goes out whole: columns 4 to 8 make 5 cells.
    // Two separate writes would send fewer cells at the cost of another call.
    EXPECT_EQ(host.cells_written(), 5);
    EXPECT_EQ(screen_text(1, 1, 10), "abcXefgYij");

    // The same text in another colour is a change.
    host.reset_counters();
    console_goto(1, 1);
    console_set_colour(12);
    console_write_string("abc");
    EXPECT_EQ(host.cells_written(), 3);
    EXPECT_EQ(host.cell(0, 0).attribute, 12);
}

TEST_F(console_output, the_last_column_is_overwritten_not_wrapped) {
    // The first letter lands in column 80 and the cursor stays there, so b replaces a. The blank
    // at the start of row 2 shows that nothing wrapped.
    console_goto(80, 1);
    console_write_string("ab");
    EXPECT_EQ(host.cell(79, 0).character, 'b');
    EXPECT_EQ(host.cell(0, 1).character, ' ');
    EXPECT_EQ(console_cursor_x(), 80);
    EXPECT_EQ(console_cursor_y(), 1);
}

TEST_F(console_output, goto_clamps_to_the_screen) {
    struct goto_case {
        int x, y, want_x, want_y;
    };
    // Each axis is clamped by itself: {-3, 24} pulls only x up to 1 and keeps row 24, and {81, 1}
    // pulls only x back to 80.
    const goto_case cases[] = {
        {0, 0, 1, 1}, {500, 500, 80, 24}, {40, 12, 40, 12}, {-3, 24, 1, 24}, {81, 1, 80, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        console_goto(c.x, c.y);
        EXPECT_EQ(console_cursor_x(), c.want_x);
        EXPECT_EQ(console_cursor_y(), c.want_y);
    }
}

TEST_F(console_output, tab_return_and_line_feed) {
    console_goto(1, 2);
    // After a in column 1 the tab leaves eight blanks, so b lands in column 10. The carriage
    // return does not go back to column 1: c follows b in column 11. The line feed then starts d
    // at column 1 of row 3.
    console_write_string("a\tb\rc\nd");
    EXPECT_EQ(screen_text(2, 1, 11), "a        bc");
    EXPECT_EQ(screen_text(3, 1, 1), "d");
    // The line feed flushed row 2 before row 3 was started.
    EXPECT_EQ(host.write_calls(), 2);
    // A NUL through putch is a blank.
    console_goto(1, 4);
    // The x goes down first so that the blank has something to replace. On an untouched row the
    // check would pass even if the NUL drew nothing.
    console_putch('x');
    console_goto(1, 4);
    console_putch(0);
    console_flush();
    EXPECT_EQ(host.cell(0, 3).character, ' ');
}

TEST_F(console_output, unbuffered_characters_go_out_one_by_one) {
    // The call returns the setting it replaces: true here, because buffering was on, and false
    // when it is switched on again below.
    EXPECT_TRUE(console_set_buffering(false));
    console_goto(1, 1);
    console_put_char('x');
    console_put_char('y');
    EXPECT_EQ(host.write_calls(), 2);
    EXPECT_FALSE(console_set_buffering(true));
    // With buffering back on, z waits: the count stays at 2 until the flush makes it 3.
    console_put_char('z');
    EXPECT_EQ(host.write_calls(), 2);
    console_flush();
    EXPECT_EQ(host.write_calls(), 3);
}

TEST_F(console_output, cell_rectangles_carry_their_attributes) {
    const console_cell cells[] = {
        {'#', 7}, {'.', 2}, {'@', 15},
        {'~', 1}, {0xDB, 4}, {'>', 14},
    };
    // The cells are read row by row, so the fourth one starts row 6. The fifth, 0xDB, is the
    // second of that row: column 11, which is host cell (10, 5). Each row goes out as its own
    // write, hence 2 calls.
    console_put_cell_rect(10, 5, 12, 6, cells);
    EXPECT_EQ(host.cell(9, 4), (console_cell{'#', 7}));
    EXPECT_EQ(host.cell(11, 4), (console_cell{'@', 15}));
    EXPECT_EQ(host.cell(10, 5), (console_cell{0xDB, 4}));
    EXPECT_EQ(host.write_calls(), 2);

    host.reset_counters();
    console_put_cell_rect(10, 5, 12, 6, cells);
    EXPECT_EQ(host.cells_written(), 0);

    // A rectangle reaching past the right edge is cut there.
    const console_cell edge[] = {{'a', 7}, {'b', 7}, {'c', 7}};
    // Columns 79 to 81 ask for three cells on an 80 column screen: a and b fit, and c is dropped.
    console_put_cell_rect(79, 1, 81, 1, edge);
    EXPECT_EQ(host.cell(78, 0).character, 'a');
    EXPECT_EQ(host.cell(79, 0).character, 'b');
}

TEST_F(console_output, a_rectangle_row_sends_only_the_span_from_its_first_to_its_last_change) {
    console_cell row[8];
    for (console_cell& cell : row)
        cell = {'.', 7};
    console_put_cell_rect(20, 3, 27, 3, row);
    // The expected count is last - first + 1, whatever lies between: {2, 5} sends 4 cells though
    // only two changed.
    const struct {
        int first, last;  // the cells changed, -1 for none
        long written;
    } cases[] = {{-1, -1, 0}, {0, 0, 1}, {7, 7, 1}, {2, 5, 4}, {0, 7, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        console_cell changed[8];
        std::copy(std::begin(row), std::end(row), changed);
        // When first and last are the same cell, the second assignment wins and y is what remains,
        // which is still one changed cell.
        if (c.first >= 0) {
            changed[c.first] = {'x', 4};
            changed[c.last] = {'y', 5};
        }
        // Must come after the row was put back at the end of the previous pass, because that write
        // is counted too.
        host.reset_counters();
        console_put_cell_rect(20, 3, 27, 3, changed);
        EXPECT_EQ(host.cells_written(), c.written);
        EXPECT_EQ(host.write_calls(), c.written == 0 ? 0 : 1);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(host.cell(19 + i, 2), changed[i]);
        // Puts the plain row back so that the next case differs from the screen only in its own
        // cells.
        console_put_cell_rect(20, 3, 27, 3, row);
    }
}

TEST_F(console_output, clear_fills_black_blanks_and_homes_the_cursor) {
    console_goto(30, 10);
    console_set_colour(14);
    console_write_string("gold");
    host.reset_counters();
    console_clear();
    // Clearing sends all 1920 cells, not just the four that held the word.
    EXPECT_EQ(host.cells_written(), 80 * 24);
    EXPECT_EQ(host.cell(29, 9), (console_cell{' ', 0}));
    EXPECT_EQ(console_cursor_x(), 1);
    EXPECT_EQ(console_cursor_y(), 1);

    console_goto(75, 2);
    console_write_string("abc");
    // The clear starts at the cursor's own cell: from column 76 it removes b and c and leaves the
    // a in column 75.
    console_goto(76, 2);
    console_clear_to_eol();
    console_flush();
    EXPECT_EQ(screen_text(2, 75, 6), "a     ");
}

TEST(console_start, sets_title_code_pages_and_modes_and_puts_them_back) {
    headless_host host(80, 24);
    console_host* previous = install_console_host(&host);
    // Set before console_init so that shutdown has a known title to restore.
    host.set_title("my shell");

    console_init();
    EXPECT_EQ(host.title(), console_game_title);
    EXPECT_EQ(host.input_code_page(), 437);
    EXPECT_EQ(host.output_code_page(), 437);
    EXPECT_TRUE(console_shows_extended_glyphs());
    // Window events; mouse events only once the game asks for them.
    EXPECT_EQ(host.input_mode(), 8u);
    EXPECT_EQ(host.output_mode(), 0u);
    EXPECT_FALSE(host.cursor_visible());
    EXPECT_EQ(console_columns(), 80);
    EXPECT_EQ(console_rows(), 24);
    // Starting the console plants its hooks in the global game_state, which is why the test has to
    // reset that state before it ends.
    EXPECT_EQ(game_state.resize_hook, &console_resize_hook);
    EXPECT_EQ(game_state.size_check_hook, &console_check_size);
    // The first character gets attribute 8.
    console_put_char('x');
    console_flush();
    EXPECT_EQ(host.cell(0, 0).attribute, 8);

    console_shutdown();
    EXPECT_EQ(host.title(), "my shell");
    EXPECT_EQ(host.input_code_page(), 850);
    EXPECT_EQ(host.output_code_page(), 850);
    EXPECT_EQ(host.input_mode(), 15u);
    EXPECT_EQ(host.output_mode(), 1u);
    EXPECT_TRUE(host.cursor_visible());
    EXPECT_FALSE(host.is_open());
    EXPECT_FALSE(console_shows_extended_glyphs());
    // Once down, a second shutdown has nothing to do and text goes to standard output.
    console_shutdown();
    testing::internal::CaptureStdout();
    console_write_string("plain");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "plain");

    // The host is a local object, so the console must stop pointing at it before the test returns.
    install_console_host(previous);
    // Back to the state every test leaves: a fresh game state with the front's hooks.
    reset_game_state();
    install_front_hooks();
}

// A terminal whose locale cannot show code page 437 keeps its own: the console starts and
// says so.
TEST(console_start, a_console_that_keeps_its_code_page_shows_no_extended_glyphs) {
    headless_host host(80, 24);
    // Only the output code page is refused. Unlike the failures in the next test this one does not
    // end the program: console_init returns and the host stays at 850.
    host.failures.output_code_page = true;
    console_host* previous = install_console_host(&host);
    console_init();
    EXPECT_EQ(host.output_code_page(), 850);
    EXPECT_FALSE(console_shows_extended_glyphs());
    console_shutdown();
    install_console_host(previous);
    reset_game_state();
    install_front_hooks();
}

TEST(console_start, failures_end_with_their_message_and_code_1) {
    struct failure_case {
        const char* name;
        void (*arrange)(headless_failures&);
        // A regular expression looked for in the standard error output, so literal dots are
        // escaped and a part of the text is enough. The case with the host's reason adds ^ and $
        // to prove that the reason replaces the general sentence about the terminal.
        const char* message;
    };
    const failure_case cases[] = {
        {"input handle", [](headless_failures& f) { f.input_handle = true; },
         "Could not initialise dazi32d console support\\. "
         "The game needs a terminal on its standard input and output\\."},
        {"output handle", [](headless_failures& f) { f.output_handle = true; },
         "Could not initialise dazi32d console support\\. "
         "The game needs a terminal on its standard input and output\\."},
        {"the host's reason",
         [](headless_failures& f) {
             f.input_handle = true;
             f.open_reason = "Unknown terminal type 'nosuchterm'.";
         },
         "^Could not initialise dazi32d console support\\. Unknown terminal type 'nosuchterm'\\.\n$"},
        {"input mode", [](headless_failures& f) { f.input_mode = true; },
         "Error initialising console input mode\\."},
        {"output mode", [](headless_failures& f) { f.output_mode = true; },
         "Error initialising console output mode\\."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The block runs in a child process, so the host installed there never reaches the other
        // tests. If console_init returned instead of exiting, std::exit(0) would give the wrong
        // code and the case would fail.
        EXPECT_EXIT(
            {
                headless_host host(80, 24);
                c.arrange(host.failures);
                install_console_host(&host);
                console_init();
                std::exit(0);
            },
            testing::ExitedWithCode(1), c.message);
    }
}

TEST_F(console_output, cursor_visibility_and_the_automatic_flag) {
    console_goto(7, 4);
    // While the automatic flag is set, explicit requests are ignored.
    console_show_cursor(true);
    EXPECT_FALSE(host.cursor_visible());

    console_set_auto_cursor(false);
    console_show_cursor(true);
    EXPECT_TRUE(host.cursor_visible());
    EXPECT_EQ(host.cursor_size(), 5);
    EXPECT_EQ(host.cursor_x(), 6);
    EXPECT_EQ(host.cursor_y(), 3);
    // The cursor is hidden before the flag goes back on; in the other order the request would be
    // ignored and the cursor would stay visible.
    console_show_cursor(false);
    console_set_auto_cursor(true);

    {
        // The guard shows the cursor although the automatic flag was set, by turning the flag off
        // while it lives. Leaving the block restores both the hidden cursor and the flag.
        cursor_guard shown(true);
        EXPECT_TRUE(host.cursor_visible());
        EXPECT_FALSE(console_auto_cursor());
    }
    EXPECT_FALSE(host.cursor_visible());
    EXPECT_TRUE(console_auto_cursor());
}

TEST_F(console_output, a_failed_cursor_placement_is_reported_and_the_call_goes_on) {
    console_set_auto_cursor(false);
    console_show_cursor(true);
    host.failures.cursor_position = true;
    testing::internal::CaptureStderr();
    console_goto(3, 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "SetConsoleCursorPosition() failed!\n");
    // The console keeps its own cursor position, so it moves to column 3 even though the host
    // refused the placement.
    EXPECT_EQ(console_cursor_x(), 3);
}

TEST_F(console_output, message_lines_write_and_scroll_the_message_area) {
    // The default layout: the message area is rows 18 to 24.
    view_geometry = screen_layout{};
    for (int line = 0; line < 7; ++line)
        console_write_message_line(line, 7, "line " + std::to_string(line), 0, true);
    // Writing the last line scrolled the window: line 0 left the top row.
    EXPECT_EQ(screen_text(18, 1, 6), "line 1");
    EXPECT_EQ(screen_text(23, 1, 6), "line 6");
    EXPECT_EQ(host.cell(0, 23), (console_cell{' ', 7}));
    EXPECT_EQ(console_cursor_y(), 23);

    // The back buffer moved with the screen: writing the moved text again sends nothing.
    host.reset_counters();
    console_write_message_line(5, 7, "line 6", 1, false);
    EXPECT_EQ(host.cells_written(), 0);

    // An explicit column; with delay_message_clear a column of 0 means 2.
    current_options.delay_message_clear = true;
    console_write_message_line(2, 7, "x", 0, false);
    console_write_message_line(3, 7, "y", 5, false);
    current_options.delay_message_clear = false;
    EXPECT_EQ(screen_text(20, 2, 1), "x");
    EXPECT_EQ(screen_text(21, 5, 1), "y");

    console_goto(1, 1);
    // Text on row 1 lies outside the message area and must survive the clear below.
    console_write_string("map");
    console_clear_message_area();
    for (int row = 18; row <= 24; ++row)
        EXPECT_EQ(host.row_text(row - 1), std::string(80, ' ')) << row;
    EXPECT_EQ(host.cell(0, 20).attribute, 0);
    EXPECT_EQ(screen_text(1, 1, 3), "map");
}

TEST_F(console_output, delays_go_to_the_host) {
    console_delay(40);
    EXPECT_EQ(host.sleeps_ms(), 40);
}

}  // namespace
