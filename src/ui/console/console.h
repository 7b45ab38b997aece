// The console library: the game's only contact with the screen and the keyboard. It
// draws through a back buffer so unchanged cells are never sent again, tracks the cursor,
// and turns key, mouse and window-size events into the game's key codes.
// Every position in this interface is 1-based: column 1, row 1 is the top-left cell.
#pragma once

#include <cstdint>
#include <string>

#include "core/hex_geometry.h"
#include "platform/console_host.h"

// The title the window carries while the game runs.
inline constexpr const char* console_game_title = "Dungeon Quarn Emberwell Hex 0.3-3 (hexquarn)";

// Key codes of the pointer: a movement and a click (the click is queued as a mouse_event).
inline constexpr int console_mouse_move_key = 10001;
inline constexpr int console_mouse_click_key = 10002;

// Start and end.
void console_init();
void console_shutdown();
// Whether the console is up in code page 437, and so shows its characters 128 to 255; a
// console that could not switch to it shows ASCII alone.
bool console_shows_extended_glyphs();

// Input modes: line mode for whole-line reads, key mode otherwise.
void console_set_input_mode(bool line);
void console_set_mouse_input(bool on);

// Output: everything goes into the back buffer at the cursor with the current attribute.
void console_put_char(int c);
// As console_put_char, a NUL drawn as a space.
void console_putch(int c);
void console_write_string(const char* text);
void console_write_string(const std::string& text);
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes the cells of the rectangle (x1, y1)-(x2, y2), row by row, each with its attribute.
void console_put_cell_rect(int x1, int y1, int x2, int y2, const console_cell* cells);
void console_clear();
void console_clear_to_eol();
void console_set_colour(int colour);
void console_set_attribute(int attribute);
void console_flush();
// Returns the previous setting.
bool console_set_buffering(bool on);

// Cursor.
void console_goto(int x, int y);
int console_cursor_x();
int console_cursor_y();
int console_columns();
int console_rows();
void console_set_cursor_visible(bool show);
// Ignored while the automatic cursor flag is set.
void console_show_cursor(bool show);
bool console_auto_cursor();
void console_set_auto_cursor(bool on);
bool console_cursor_visible();

// Shows or hides the cursor for the length of a scope; puts visibility and the automatic
// flag back at its end.
class cursor_guard {
public:
    explicit cursor_guard(bool show);
    ~cursor_guard();
    cursor_guard(const cursor_guard&) = delete;
    cursor_guard& operator=(const cursor_guard&) = delete;

private:
    bool saved_visible;
    bool saved_auto;
};

// Keyboard and events.
// A host is there to give keys; without one console_read_key gives 0 at once.
bool console_has_input();
// Once a hang-up is recorded (platform/hangup_state.h) no key can come: every key read gives at
// once the answer that ends its wait without acting (Escape here), past the key maps and macros.
bool console_hung_up();
// The answer, counted: a game that still asks after a thousand answers cannot finish, and the
// program ends (1) unsaved.
int console_hangup_answer(int answer);
int console_read_key();
// The navigation codes become the command characters; others pass unchanged.
int console_key_to_command(int key);
int console_getch_translated();
int console_getch();
bool kbhit();
void console_delay(int ms);

// One queued mouse action.
struct mouse_event {
    static constexpr int left_button = 0x01;
    static constexpr int right_button = 0x10;
    static constexpr int wheel_away = 0x100;
    static constexpr int wheel_toward = 0x200;

    coord_def position{-1, -1};  // 1-based screen cell; (-1, -1) for none
    int flags = 0;               // 0: no action

    bool is_left() const { return (flags & 0x01) != 0; }
    bool is_right() const { return (flags & 0x10) != 0; }
    bool is_wheel_away() const { return (flags & 0x1c0) != 0; }
    bool is_wheel_toward() const { return (flags & 0x20c) != 0; }
    bool is_any() const { return flags != 0; }
};

// A mouse record from the console: the key code it gives, or 0 when the wait goes on.
int console_mouse_event(const mouse_record& record);
void set_mouse_mode(bool enable, bool flush);
mouse_event pop_mouse_event();
void flush_mouse_events();

// Reads a line with the console's editing into buffer (size bytes, always terminated);
// returns the number of characters read, line end included.
int console_read_line(char* buffer, int size);

// Window size.
void console_resize_buffer();
void console_resize_hook();
void console_check_size();
void console_on_resize();

// The message area of the screen layout.
void console_write_message_line(int line, int colour, const std::string& text, int column, bool scroll);
void console_scroll_message_window();
void console_clear_message_area();
