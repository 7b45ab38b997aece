/*
 * Queues key, mouse and resize records in a headless host and checks what the console makes of
 * them: key codes, mouse events, sizes and typed lines. console_read_key takes records until one
 * yields a code, so those without meaning are used up on the way. Input has to be queued before
 * the read that should find it. Other results land in game_state and view_geometry, which the
 * tests read after the call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../support/headless_console.h"
#include "core/game_state.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "ui/console/console.h"
#include "ui/view_geometry.h"

namespace {

class console_keys : public testing::Test, protected headless_console {
protected:
    console_keys() : headless_console(80, 24, headless_console::library) {}
    void TearDown() override {
        // Queued mouse events and the mouse option are global and would otherwise carry over into
        // the next test.
        flush_mouse_events();
        current_options.mouse_input = false;
    }
};

constexpr unsigned shift = key_mod_shift;
constexpr unsigned ctrl = key_mod_ctrl;
constexpr unsigned alt = key_mod_alt;

struct key_case {
    const char* name;
    int vk;
    unsigned char character;
    unsigned modifiers;
    int code;
};

// Navigation keys take 130 to 139 in table order; Shift adds 10, Ctrl adds 20 and wins over Shift,
// and Alt changes nothing. Function keys give 256 plus the virtual key, with 512 for Ctrl, 1024
// for Shift and 2048 for Alt, so Ctrl-F1 is 256 + 112 + 512 = 880. Delete is 129 except with Ctrl,
// where it follows the second scheme.
const key_case key_cases[] = {
    {"Up", vk_up, 0, 0, 130},
    {"Down", vk_down, 0, 0, 131},
    {"Left", vk_left, 0, 0, 132},
    {"Right", vk_right, 0, 0, 133},
    {"Insert", vk_insert, 0, 0, 134},
    {"Home", vk_home, 0, 0, 135},
    {"End", vk_end, 0, 0, 136},
    {"keypad 5", vk_clear, 0, 0, 137},
    {"PgUp", vk_prior, 0, 0, 138},
    {"PgDn", vk_next, 0, 0, 139},
    {"Shift-Up", vk_up, 0, shift, 140},
    {"Shift-PgDn", vk_next, 0, shift, 149},
    {"Ctrl-Up", vk_up, 0, ctrl, 150},
    {"Shift-Ctrl-Up", vk_up, 0, shift | ctrl, 150},
    {"Ctrl-Home", vk_home, 0, ctrl, 155},
    {"Alt-Left", vk_left, 0, alt, 132},
    {"Delete", vk_delete, 0, 0, 129},
    {"Shift-Delete", vk_delete, 0, shift, 129},
    {"Ctrl-Delete", vk_delete, 0, ctrl, 256 + 46 + 512},
    {"Escape", vk_escape, 27, 0, 27},
    {"Ctrl-P", 'P', 16, ctrl, 16},
    {"Ctrl-Q without a character", 'Q', 0, ctrl, 17},
    {"a", 'A', 'a', 0, 'a'},
    {"Shift-a", 'A', 'A', shift, 'A'},
    {"Ctrl-C", 'C', 3, ctrl, 3},
    {"Enter", vk_return, 13, 0, 13},
    {"Backspace", vk_back, 8, 0, 8},
    {"code page 437 byte", 0, 0x82, 0, 0x82},
    {"F1", vk_f1, 0, 0, 368},
    {"Ctrl-F1", vk_f1, 0, ctrl, 880},
    {"Shift-F12", vk_f12, 0, shift, 256 + 123 + 1024},
    {"Alt-F1", vk_f1, 0, alt, 256 + 112 + 2048},
};

TEST_F(console_keys, key_records_give_the_game_codes) {
    for (const auto& c : key_cases) {
        SCOPED_TRACE(c.name);
        host.push_key(c.vk, c.character, c.modifiers);
        EXPECT_EQ(console_read_key(), c.code);
        EXPECT_EQ(host.pending_input(), 0u);
    }
}

TEST_F(console_keys, modifier_keys_key_ups_and_other_records_are_skipped) {
    host.push_key(vk_shift, 0, shift);
    host.push_key(vk_control, 0, ctrl);
    host.push_key(vk_menu, 0, alt);
    host.push_key(vk_capital);
    host.push_key(vk_numlock);
    input_record up;
    up.kind = input_kind::key;
    up.key.key_down = false;
    up.key.virtual_key = 'X';
    up.key.character = 'x';
    host.push_input(up);
    host.push_input(input_record{});
    host.push_char('z');
    // Had an earlier record counted as a key, its code would have come back instead of this one.
    EXPECT_EQ(console_read_key(), 'z');
}

TEST_F(console_keys, a_repeat_count_is_delivered_from_one_event) {
    host.push_key('R', 'r', 0, 3);
    host.push_char('s');
    EXPECT_EQ(console_read_key(), 'r');
    // After the first read just the 's' is still queued. The two repeats left come from what the
    // reader remembers, and they go ahead of the queue.
    EXPECT_EQ(host.pending_input(), 1u);
    EXPECT_EQ(console_read_key(), 'r');
    EXPECT_EQ(console_read_key(), 'r');
    EXPECT_EQ(host.pending_input(), 1u);
    EXPECT_EQ(console_read_key(), 's');
}

TEST_F(console_keys, a_failed_read_is_reported_and_read_again) {
    // One read fails and is reported; the key stays queued, so the repeated read finds it.
    host.failures.input_reads = 1;
    host.push_char('k');
    testing::internal::CaptureStderr();
    EXPECT_EQ(console_read_key(), 'k');
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error in ReadConsoleInput()!\n");
}

// Notes whether the cursor stood visible at the game's cursor when a read began.
struct cursor_watching_host : headless_host {
    bool shown_at_read = false;
    bool read_input(input_record& r) override {
        // The host counts cells from 0 and console_goto from 1, so the position (4, 2) set by the
        // test appears here as (3, 1).
        shown_at_read = cursor_visible() && cursor_x() == 3 && cursor_y() == 1;
        return headless_host::read_input(r);
    }
};

TEST(console_key_wait, shows_the_cursor_only_during_the_wait) {
    cursor_watching_host host;
    // The previous host is kept and put back at the end, because the installed pointer would
    // otherwise outlive this local object.
    console_host* previous = install_console_host(&host);
    console_set_auto_cursor(true);
    console_init();
    console_goto(4, 2);
    host.push_char('b');
    EXPECT_EQ(console_read_key(), 'b');
    EXPECT_TRUE(host.shown_at_read);
    EXPECT_FALSE(host.cursor_visible());

    // Without the automatic flag the visibility is left alone.
    console_set_auto_cursor(false);
    host.push_char('c');
    EXPECT_EQ(console_read_key(), 'c');
    EXPECT_FALSE(host.shown_at_read);
    console_set_auto_cursor(true);
    console_shutdown();
    install_console_host(previous);
    // Back to the state every test leaves: a fresh game state with the front's hooks.
    reset_game_state();
    install_front_hooks();
}

TEST(console_key_to_command, navigation_codes_become_command_characters) {
    // The same index means the same key in the three tables: at 0, Up gives 'k', Shift-Up gives
    // '8' and Ctrl-Up gives 11, which is Ctrl-K.
    const char* plain = "kjhl0yb.un";
    const char* shifted = "8246071593";
    const int with_ctrl[] = {11, 10, 8, 12, '0', 25, 2, 0, 21, 14};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(console_key_to_command(130 + i), plain[i]);
        EXPECT_EQ(console_key_to_command(140 + i), shifted[i]);
        EXPECT_EQ(console_key_to_command(150 + i), with_ctrl[i]);
    }
    EXPECT_EQ(console_key_to_command(129), '.');
    // 128 and 160 lie just outside the translated range of 129 to 159, which guards both of its
    // ends.
    for (const int unchanged : {27, int{'a'}, 128, 160, 368, 814, 10001})
        EXPECT_EQ(console_key_to_command(unchanged), unchanged);
}

TEST_F(console_keys, getch_translates_and_kbhit_sees_only_key_downs) {
    EXPECT_FALSE(kbhit());
    host.push_mouse(3, 3, mouse_button_left);
    EXPECT_FALSE(kbhit());
    host.push_key(vk_home, 0, shift);
    EXPECT_TRUE(kbhit());
    // kbhit looks without taking, so the mouse record and the key are both still there. The read
    // then passes over the mouse record, and Shift-Home, 135 + 10 = 145, becomes '7'.
    EXPECT_EQ(host.pending_input(), 2u);
    EXPECT_EQ(console_getch(), '7');
}

TEST_F(console_keys, mouse_events_are_ignored_while_mouse_input_is_off) {
    host.push_mouse(9, 4, 0, true);
    host.push_mouse(9, 4, mouse_button_left);
    host.push_char('q');
    EXPECT_EQ(console_read_key(), 'q');
    // The position is noted even with the mouse off, counted from 1, while no event is queued.
    EXPECT_EQ(view_geometry.mouse_pos, coord_def(10, 5));
    EXPECT_FALSE(pop_mouse_event().is_any());

    // Turning it on needs the option as well.
    set_mouse_mode(true, false);
    EXPECT_FALSE(game_state.mouse_enabled);
    EXPECT_EQ(host.input_mode() & console_input_mouse, 0u);
}

TEST_F(console_keys, mouse_actions_are_queued_and_give_their_codes) {
    current_options.mouse_input = true;
    set_mouse_mode(true, true);
    EXPECT_TRUE(game_state.mouse_enabled);
    EXPECT_NE(host.input_mode() & console_input_mouse, 0u);

    host.push_mouse(0, 0, 0, true);
    host.push_mouse(5, 6, 0);  // a release: no action, the wait goes on
    host.push_mouse(5, 6, mouse_button_left | mouse_button_right);
    host.push_mouse(7, 8, mouse_button_right);
    host.push_mouse(1, 2, 0, false, 1);
    host.push_mouse(1, 2, 0, false, -1);
    // Six records give five codes: the move is 10001, the release has none, and two presses and
    // two wheel turns are 10002 each.
    EXPECT_EQ(console_read_key(), 10001);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(console_read_key(), 10002);

    struct event_case {
        coord_def position;
        int flags;
    };
    // Events leave the queue in the order they came, without the move, and with positions counted
    // from 1. When both buttons are down, the left one decides the flag.
    const event_case expected[] = {
        {{6, 7}, 0x01}, {{8, 9}, 0x10}, {{2, 3}, 0x100}, {{2, 3}, 0x200},
    };
    for (const auto& e : expected) {
        const mouse_event ev = pop_mouse_event();
        EXPECT_EQ(ev.position, e.position);
        EXPECT_EQ(ev.flags, e.flags);
    }
    const mouse_event none = pop_mouse_event();
    EXPECT_EQ(none.position, coord_def(-1, -1));
    EXPECT_EQ(none.flags, 0);

    mouse_event wheel;
    wheel.flags = 0x100;
    EXPECT_TRUE(wheel.is_wheel_away());
    EXPECT_FALSE(wheel.is_wheel_toward());
    EXPECT_FALSE(wheel.is_left());

    // This event is left in the queue on purpose: switching the mouse off below has to discard it.
    host.push_mouse(1, 1, mouse_button_left);
    EXPECT_EQ(console_read_key(), 10002);
    // A line read keeps the mouse as the game asked for it, on and then off.
    char line[8];
    host.push_line("x");
    console_read_line(line, sizeof line);
    // 24 is the 8 of plain key mode plus the mouse bit, 16. A line read changes the mode for its
    // own duration and has to bring back the right one of the two.
    EXPECT_EQ(host.input_mode(), 24u);
    set_mouse_mode(false, true);
    EXPECT_FALSE(pop_mouse_event().is_any());
    EXPECT_EQ(host.input_mode() & console_input_mouse, 0u);
    host.push_line("x");
    console_read_line(line, sizeof line);
    EXPECT_EQ(host.input_mode(), 8u);
}

TEST_F(console_keys, a_resize_outside_the_command_wait_is_left_for_the_main_loop) {
    host.resize(100, 30);
    host.push_char('a');
    EXPECT_EQ(console_read_key(), 'a');
    EXPECT_TRUE(game_state.resize_requested);
    // Outside the command wait the read just raises the request. The size stays at 80 until
    // on_console_resize applies it, so callers keep a steady size until then.
    EXPECT_EQ(console_columns(), 80);

    // The main loop's size check and redraw request.
    on_console_resize(false);
    EXPECT_FALSE(game_state.resize_requested);
    EXPECT_EQ(console_columns(), 100);
    EXPECT_EQ(console_rows(), 30);
    EXPECT_EQ(view_geometry.terminal_size, coord_def(100, 30));
}

TEST_F(console_keys, a_resize_during_the_command_wait_reaches_the_layout_at_once) {
    console_goto(1, 1);
    console_write_string("kept");
    game_state.waiting_for_command = true;
    host.resize(90, 26);
    host.push_char('a');
    EXPECT_EQ(console_read_key(), 'a');
    EXPECT_FALSE(game_state.resize_requested);
    EXPECT_EQ(console_columns(), 90);
    // Messages get the rows left over by the 17 above them, here 26 - 17 = 9.
    EXPECT_EQ(view_geometry.message_size, coord_def(90, 26 - 17));

    // The new back buffer was filled from the window, where the full redraw has drawn the
    // panel: what the screen shows already is not sent again.
    host.reset_counters();
    console_goto(view_geometry.panel_origin.x, 3);
    console_write_string("HP:");
    EXPECT_EQ(host.cells_written(), 0);

    // The size check finds nothing to do until the window changes again.
    game_state.run_size_check();
    EXPECT_FALSE(game_state.resize_requested);
}

TEST_F(console_keys, an_unreadable_window_size_is_taken_as_80_by_25) {
    host.failures.window_size = true;
    console_resize_buffer();
    EXPECT_EQ(console_columns(), 80);
    EXPECT_EQ(console_rows(), 25);
}

TEST_F(console_keys, line_reads_drop_the_line_end) {
    host.push_line("hello");
    char buffer[40];
    // Filled with 'x' so that the string's end has to come from the read and not from bytes that
    // happened to be zero.
    std::memset(buffer, 'x', sizeof buffer);
    // The count includes the line end: five letters and two characters more.
    EXPECT_EQ(console_read_line(buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "hello");
    // Back in key mode, with the text attribute set from the current attribute.
    EXPECT_EQ(host.input_mode(), 8u);
    EXPECT_EQ(host.text_attribute(), 8);
    EXPECT_FALSE(host.cursor_visible());
}

TEST_F(console_keys, short_and_failed_line_reads_stay_inside_the_buffer) {
    struct line_case {
        const char* typed;
        int size;
        int count;
        const char* text;
    };
    // One byte of size is kept for the terminator. Size 4 therefore takes "abc" and never gets to
    // the line end, while "a" in 40 bytes counts 1 + 2 = 3. Size 1 has room for the terminator
    // alone.
    const line_case cases[] = {
        {"", 40, 2, ""},             // only the line end
        {"a", 40, 3, "a"},
        {"abcdef", 4, 3, "abc"},     // cut: no line end read
        {"abcdef", 3, 2, "ab"},      // fewer than three characters read
        {"abcdef", 2, 1, "a"},
        {"abcdef", 1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << "\" size " << c.size);
        host.push_line(c.typed);
        char buffer[48];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(console_read_line(buffer, c.size), c.count);
        EXPECT_STREQ(buffer, c.text);
        // The byte just past the given size must be untouched. The buffer is larger than the
        // largest size, 40, so this index exists in each case.
        EXPECT_EQ(buffer[c.size], 'x');
    }

    host.failures.line_read = true;
    // Old text stands in the buffer so that the failed read has to empty it; a caller then sees no
    // stale line.
    char buffer[8] = "garbage";
    testing::internal::CaptureStderr();
    EXPECT_EQ(console_read_line(buffer, sizeof buffer), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error in ReadConsole()!\n");
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(host.input_mode(), 8u);
}

}  // namespace
