/*
 * Drives one console host through module-wide state. Drawing calls change a back buffer and mark a
 * span of changed cells on one row, which console_flush sends. Input runs from host records
 * through translate_key or console_mouse_event to a key code, and console_key_to_command turns
 * navigation codes into commands. console_init has to come before drawing; without a host, text
 * goes to stdout and drawing of cells does nothing. A resize replaces the buffer and its bounds,
 * and after a hang-up key and line reads return without waiting.
 */
#include "ui/console/console.h"

#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <type_traits>
#include <vector>

#include "core/end_program.h"
#include "core/game_state.h"
#include "options/option_values.h"
#include "platform/hangup_state.h"
#include "ui/view_geometry.h"

namespace {

constexpr int code_page_437 = 437;
constexpr int line_input_mode = console_input_processed | console_input_line | console_input_echo |
                                console_input_window | console_input_mouse;  // 31
constexpr int key_input_mode = console_input_window | console_input_mouse;  // 24
constexpr int cursor_size_percent = 5;
constexpr int default_attribute = 8;
constexpr int fallback_columns = 80;
constexpr int fallback_rows = 25;
constexpr std::size_t saved_title_length = 78;
constexpr int printf_buffer_size = 4096;
constexpr int peek_records = 10;
constexpr int escape_key = 27;
// Far more answers than any prompt and the end of a game take together; a prompt that no
// answer ends spins through them at once.
constexpr int most_hangup_answers = 1000;

// The game's codes of the navigation keys: plain, +10 with Shift, +20 with Ctrl.
constexpr int key_delete_code = 129;
constexpr int key_navigation_base = 130;

// Once the console is up, the buffer holds columns * rows cells, row after row. Cursor and dirty
// fields count from 0 while the interface counts from 1, so console_goto and the cursor getters
// convert.
struct console_library_state {
    console_host* host = nullptr;  // null until console_init: no handles
    std::string saved_title;
    int columns = 0;
    int rows = 0;
    std::vector<console_cell> buffer;
    int cursor_x = 0;  // 0-based
    int cursor_y = 0;
    int attribute = default_attribute;
    // -1 means that nothing waits to be sent, and the two columns below then mean nothing.
    // Otherwise they bound the span, both ends included.
    int dirty_row = -1;
    int dirty_first = 0;
    int dirty_last = 0;
    bool buffering = true;
    bool cursor_visible = false;
    bool auto_cursor = true;
    int last_key = 0;
    // Reads of last_key still owed from a key record with a repeat count.
    int pending_repeats = 0;
    // The pages found before console_init switched them; console_shutdown does not restore a 0.
    int input_code_page = 0;
    int output_code_page = 0;
};

console_library_state console;
std::deque<mouse_event> mouse_event_queue;

// A host alone is not enough: until console_init reaches console_resize_buffer the buffer is
// empty, and back_cell would index past its end.
bool console_up() {
    return console.host != nullptr && !console.buffer.empty();
}

// Does no range check, so x and y must be 0-based and on the screen. On 80 columns, (3, 2) is cell
// 2 * 80 + 3 = 163.
console_cell& back_cell(int x, int y) {
    return console.buffer[static_cast<std::size_t>(y) * console.columns + x];
}

void place_host_cursor() {
    if (console.host)
        console.host->set_cursor_position(console.cursor_x, console.cursor_y);
}

// Marks the cell at column x of the cursor's row as to be sent; a dirty cell of another row
// is sent first.
void mark_dirty(int x) {
    // console_flush sets dirty_row back to -1, so the test below starts a new span. Marks at
    // columns 3 and 10 of one row send 3 to 10; the cells between go out again with the values
    // they already show.
    if (console.dirty_row != -1 && console.dirty_row != console.cursor_y)
        console_flush();
    if (console.dirty_row == -1) {
        console.dirty_row = console.cursor_y;
        console.dirty_first = console.dirty_last = x;
    } else {
        console.dirty_first = std::min(console.dirty_first, x);
        console.dirty_last = std::max(console.dirty_last, x);
    }
}

// Stores one character at the cursor unless the cell already shows it.
void store_char(std::uint16_t ch) {
    const console_cell cell{ch, static_cast<std::uint16_t>(console.attribute)};
    console_cell& target = back_cell(console.cursor_x, console.cursor_y);
    if (target != cell) {
        target = cell;
        mark_dirty(console.cursor_x);
        if (!console.buffering)
            console_flush();
    }
    // There is no wrapping: at the last column further characters overwrite the same cell until
    // the cursor is moved.
    if (console.cursor_x < console.columns - 1)
        ++console.cursor_x;
}

// Stores count cells from the cursor on, as store_char would one by one while buffering:
// only the cells that change are marked dirty, and the cursor stops at the last column.
// Marking the first and the last changed cell marks the same span as marking each, so only
// the ends of a row are searched for changes and the span between is copied whole.
void store_cells(const console_cell* cells, int count) {
    // The caller makes sure that count is at least 1 and that the cells fit in the rest of the
    // row; nothing here cuts them.
    console_cell* target = &back_cell(console.cursor_x, console.cursor_y);
    // Most rows a redraw sends are unchanged, which one comparison of the bytes tells.
    static_assert(std::has_unique_object_representations_v<console_cell>);
    if (std::memcmp(target, cells, static_cast<std::size_t>(count) * sizeof(console_cell)) != 0) {
        // Neither search needs a bound, because the comparison has shown that some cell differs.
        // If the row shows abcdef and abXdYf comes in, first is 2 and last is 4, so three cells
        // are copied.
        int first = 0;
        while (target[first] == cells[first])
            ++first;
        int last = count - 1;
        while (target[last] == cells[last])
            --last;
        std::copy(cells + first, cells + last + 1, target + first);
        mark_dirty(console.cursor_x + first);
        mark_dirty(console.cursor_x + last);
    }
    console.cursor_x = std::min(console.cursor_x + count, console.columns - 1);
}

// Sends back-buffer cells of rows y0..y1-1, columns x0..x1-1: one write when the rows
// are whole, else one per row.
void write_back_rect(int x0, int y0, int x1, int y1) {
    if (x0 >= x1 || y0 >= y1)
        return;
    // Whole rows lie one after another in the buffer and can go as one block; narrower rows have
    // other cells between them.
    if (x0 == 0 && x1 == console.columns) {
        console.host->write_cells(0, y0, console.columns, y1 - y0, &back_cell(0, y0));
        return;
    }
    for (int y = y0; y < y1; ++y)
        console.host->write_cells(x0, y, x1 - x0, 1, &back_cell(x0, y));
}

// Gives 0 for keys that mean nothing alone, such as Shift. The order of the tests matters:
// navigation keys, Delete, Escape, Ctrl+P and Ctrl+Q get their fixed codes before the record's
// character is looked at.
int translate_key(const key_record& k) {
    switch (k.virtual_key) {
    case vk_shift:
    case vk_control:
    case vk_menu:
    case vk_capital:
    case vk_numlock:
        return 0;
    default:
        break;
    }
    const bool ctrl = (k.modifiers & key_mod_ctrl) != 0;
    const bool shift = (k.modifiers & key_mod_shift) != 0;
    const bool alt = (k.modifiers & key_mod_alt) != 0;

    int navigation = -1;
    switch (k.virtual_key) {
    case vk_up: navigation = 0; break;
    case vk_down: navigation = 1; break;
    case vk_left: navigation = 2; break;
    case vk_right: navigation = 3; break;
    case vk_insert: navigation = 4; break;
    case vk_home: navigation = 5; break;
    case vk_end: navigation = 6; break;
    case vk_clear: navigation = 7; break;
    case vk_prior: navigation = 8; break;
    case vk_next: navigation = 9; break;
    default: break;
    }
    // Ctrl wins when Shift is held too. Ctrl+Left is 130 + 2 + 20 = 152, which
    // console_key_to_command turns into the value 8; Shift+Up is 130 + 0 + 10 = 140 and becomes
    // the digit '8'.
    if (navigation >= 0)
        return key_navigation_base + navigation + (ctrl ? 20 : shift ? 10 : 0);
    if (k.virtual_key == vk_delete && !ctrl)
        return key_delete_code;
    if (k.virtual_key == vk_escape)
        return 27;
    if (ctrl && k.virtual_key == 'P')
        return 16;
    if (ctrl && k.virtual_key == 'Q')
        return 17;
    if (k.character != 0)
        return k.character;
    // A key without a character gets a code above 255 with one bit for each modifier: virtual key
    // 112 with Shift gives 256 + 112 + 1024 = 1392. Alt counts only here.
    return 256 + k.virtual_key + (ctrl ? 512 : 0) + (shift ? 1024 : 0) + (alt ? 2048 : 0);
}

}  // namespace

// ---- Start and end ----

void console_init() {
    console_host* host = current_console_host();
    if (host)
        host->open();
    if (!host || !host->input_valid() || !host->output_valid()) {
        std::string reason = host ? host->open_failure() : "";
        if (host)
            host->close();
        if (reason.empty())
            reason = "The game needs a terminal on its standard input and output.";
        std::fprintf(stderr, "Could not initialise dazi32d console support. %s\n", reason.c_str());
        // A console that cannot start is a failure, not a normal end.
        std::exit(1);
    }
    // Set before the calls below, which work through it: with a null host console_set_input_mode
    // does nothing and console_resize_buffer falls back to 80 by 25.
    console.host = host;
    console.saved_title = host->title().substr(0, saved_title_length);
    host->set_title(console_game_title);
    std::signal(SIGINT, SIG_IGN);
    console_set_input_mode(false);
    console.cursor_x = console.cursor_y = 0;
    console.dirty_row = -1;
    console.pending_repeats = 0;
    console_resize_buffer();
    console.attribute = default_attribute;
    host->set_cursor_info(cursor_size_percent, false);
    console.cursor_visible = false;
    console.buffering = true;
    game_state.resize_hook = console_resize_hook;
    game_state.size_check_hook = console_check_size;
    // Read before the switch, so that console_shutdown can put back the pages the console had.
    console.input_code_page = host->input_code_page();
    console.output_code_page = host->output_code_page();
    if (console.input_code_page != code_page_437)
        host->set_input_code_page(code_page_437);
    if (console.output_code_page != code_page_437)
        host->set_output_code_page(code_page_437);
}

bool console_shows_extended_glyphs() {
    // Asks the host for the page in force, since the saved output_code_page is the one from before
    // the switch.
    return console_up() && console.host->output_code_page() == code_page_437;
}

void console_shutdown() {
    console_host* host = console.host;
    // A second call finds the host null and ends here.
    if (!host || !host->input_valid() || !host->output_valid())
        return;
    if (console.input_code_page != 0 && console.input_code_page != code_page_437)
        host->set_input_code_page(console.input_code_page);
    if (console.output_code_page != 0 && console.output_code_page != code_page_437)
        host->set_output_code_page(console.output_code_page);
    // Modes and cursor are restored while console.host is still set, because both functions reach
    // the host through it.
    console_set_input_mode(true);
    console_set_cursor_visible(true);
    console.attribute = default_attribute;
    console.buffer.clear();
    console.buffer.shrink_to_fit();
    console.columns = console.rows = 0;
    console.dirty_row = -1;
    host->set_title(console.saved_title);
    host->close();
    console.host = nullptr;
}

// ---- Input modes ----

void console_set_input_mode(bool line) {
    console_host* host = console.host;
    if (!host)
        return;
    // The mouse bit only while the game asks for mouse input: on a terminal it turns on
    // mouse reporting, which takes text selection from the player.
    unsigned mode = line ? line_input_mode : key_input_mode;
    if (!game_state.mouse_enabled)
        mode &= ~static_cast<unsigned>(console_input_mouse);
    if (!host->set_input_mode(mode)) {
        std::fputs("Error initialising console input mode.\n", stderr);
        std::exit(1);
    }
    if (!host->set_output_mode(line ? console_output_processed : 0)) {
        std::fputs("Error initialising console output mode.\n", stderr);
        std::exit(1);
    }
    // Each change of mode drops waiting input, so keys typed for a line are not taken as commands,
    // nor the other way round.
    host->discard_input();
}

void console_set_mouse_input(bool on) {
    console_host* host = console.host;
    if (!host)
        return;
    // Changes one bit of the mode in force, so line or key mode stays as it is and, unlike in
    // console_set_input_mode, waiting input is not discarded.
    unsigned mode = host->input_mode();
    if (on)
        mode |= console_input_mouse;
    else
        mode &= ~static_cast<unsigned>(console_input_mouse);
    host->set_input_mode(mode);
}

// ---- Output ----

void console_put_char(int c) {
    if (!console_up()) {
        std::fputc(c, stdout);
        return;
    }
    switch (c) {
    case '\t':
        for (int i = 0; i < 8; ++i)
            store_char(' ');
        return;
    // Ignored, since '\n' alone goes to the first column.
    case '\r':
        return;
    case '\n':
        // The row is sent before the cursor leaves it. On the last row the cursor only goes back
        // to column 0; nothing scrolls.
        console_flush();
        console.cursor_x = 0;
        if (console.cursor_y < console.rows - 1)
            ++console.cursor_y;
        return;
    default:
        // The cast keeps characters above 127 in the range 128 to 255: a signed char of -60
        // becomes 196.
        store_char(static_cast<unsigned char>(c));
    }
}

void console_putch(int c) {
    console_put_char(c == 0 ? ' ' : c);
}

void console_write_string(const char* text) {
    if (!text)
        return;
    if (!console_up()) {
        std::fputs(text, stdout);
        return;
    }
    // Buffering is forced on so that a string goes out in spans, not cell by cell. The final flush
    // comes even when the caller had buffering on.
    const bool saved = console.buffering;
    console.buffering = true;
    for (const char* p = text; *p; ++p)
        console_put_char(static_cast<unsigned char>(*p));
    console.buffering = saved;
    console_flush();
}

void console_write_string(const std::string& text) {
    console_write_string(text.c_str());
}

void console_printf(const char* format, ...) {
    char text[printf_buffer_size];
    va_list args;
    va_start(args, format);
    // Longer output is cut to 4095 characters and the terminating NUL.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    console_write_string(text);
}

// cells has to cover the whole rectangle, parts off the screen included.
void console_put_cell_rect(int x1, int y1, int x2, int y2, const console_cell* cells) {
    if (!console_up() || !cells)
        return;
    const int width = x2 - x1 + 1;
    if (width <= 0 || y2 < y1)
        return;
    // The cells carry their own attributes; later writes keep the colour set before.
    const auto drawing_attribute = console.attribute;
    for (int row = y1; row <= y2; ++row) {
        // Cells outside the screen are left out rather than piled on the edge.
        if (row < 1 || row > console.rows)
            continue;
        console_goto(x1, row);
        // Counted from y1, so rows above the screen still use up their cells: with y1 = 0, screen
        // row 1 takes the second row of cells.
        const console_cell* source = cells + static_cast<std::size_t>(row - y1) * width;
        if (console.buffering) {
            // The cells left of the screen are left out; those right of it end the row.
            const int skipped = std::max(1 - x1, 0);
            // With x1 = -1 and x2 = 5 on 80 columns, skipped is 2 and shown is 5 - 1 + 1 = 5. Zero
            // or less means that the rectangle lies wholly to one side of the screen.
            const int shown = std::min(x2, console.columns) - std::max(x1, 1) + 1;
            if (shown > 0)
                store_cells(source + skipped, shown);
            continue;
        }
        for (int i = 0; i < width; ++i) {
            const int x = x1 + i;
            if (x < 1)
                continue;
            if (x > console.columns)
                break;
            console.attribute = source[i].attribute;
            store_char(source[i].character);
        }
    }
    console.attribute = drawing_attribute;
    console_flush();
}

void console_clear() {
    if (!console_up())
        return;
    std::fill(console.buffer.begin(), console.buffer.end(), console_cell{' ', 0});
    console.host->write_cells(0, 0, console.columns, console.rows, console.buffer.data());
    // The whole buffer has just been sent, so an older mark is dropped before console_goto would
    // flush it.
    console.dirty_row = -1;
    console_goto(1, 1);
}

void console_clear_to_eol() {
    if (!console_up() || console.cursor_x > console.columns - 1)
        return;
    // The blanks take the current attribute, and the cursor is left on the last column, not where
    // it began.
    for (int n = console.columns - console.cursor_x; n > 0; --n)
        console_put_char(' ');
}

void console_set_colour(int colour) {
    console.attribute = colour;
}

void console_set_attribute(int attribute) {
    console.attribute = attribute;
}

void console_flush() {
    if (!console_up())
        return;
    if (console.dirty_row >= 0) {
        console.host->write_cells(console.dirty_first, console.dirty_row,
                                  console.dirty_last - console.dirty_first + 1, 1,
                                  &back_cell(console.dirty_first, console.dirty_row));
        console.dirty_row = -1;
    }
    // A hidden cursor is not moved here; console_set_cursor_visible places it when it is shown
    // again.
    if (console.cursor_visible)
        place_host_cursor();
}

bool console_set_buffering(bool on) {
    if (!on)
        console_flush();
    const bool previous = console.buffering;
    console.buffering = on;
    return previous;
}

// ---- Cursor ----

void console_goto(int x, int y) {
    if (!console_up())
        return;
    // Sending first keeps a span from stretching across the jump between two places on a row.
    console_flush();
    // Positions off the screen go to the nearest edge: on 80 columns, x = 0 gives cursor_x 0 and x
    // = 95 gives 79.
    console.cursor_x = std::clamp(x, 1, console.columns) - 1;
    console.cursor_y = std::clamp(y, 1, console.rows) - 1;
    if (console.cursor_visible &&
        !console.host->set_cursor_position(console.cursor_x, console.cursor_y))
        std::fputs("SetConsoleCursorPosition() failed!\n", stderr);
}

int console_cursor_x() {
    return console.cursor_x + 1;
}

int console_cursor_y() {
    return console.cursor_y + 1;
}

int console_columns() {
    return console.columns;
}

int console_rows() {
    return console.rows;
}

void console_set_cursor_visible(bool show) {
    if (show == console.cursor_visible)
        return;
    console.cursor_visible = show;
    if (!console.host)
        return;
    console.host->set_cursor_info(cursor_size_percent, show);
    if (show)
        place_host_cursor();
}

void console_show_cursor(bool show) {
    if (!console.auto_cursor)
        console_set_cursor_visible(show);
}

bool console_auto_cursor() {
    return console.auto_cursor;
}

void console_set_auto_cursor(bool on) {
    console.auto_cursor = on;
}

bool console_cursor_visible() {
    return console.cursor_visible;
}

cursor_guard::cursor_guard(bool show)
    : saved_visible(console.cursor_visible), saved_auto(console.auto_cursor) {
    // The flag has to be off first, because console_show_cursor does nothing while it is on. The
    // initialisers have already saved the old value.
    console.auto_cursor = false;
    console_show_cursor(show);
}

cursor_guard::~cursor_guard() {
    // Visibility comes first: with a saved flag of true put back, console_show_cursor would be
    // ignored.
    console_show_cursor(saved_visible);
    console.auto_cursor = saved_auto;
}

// ---- Keyboard and events ----

bool console_has_input() { return console.host != nullptr; }

bool console_hung_up() { return hangup_recorded(); }

int console_hangup_answer(int answer) {
    // console_read_key and console_read_line both count here, so a loop that mixes them also
    // reaches the limit.
    if (count_hangup_answer() > most_hangup_answers)
        end_program(1, false, "The game kept asking for keys after the hang-up; it was not saved.");
    return answer;
}

int console_read_key() {
    // Tested before the repeats, so a held key cannot go on supplying keys after a hang-up.
    if (console_hung_up())
        return console_hangup_answer(escape_key);
    if (console.pending_repeats > 0) {
        --console.pending_repeats;
        return console.last_key;
    }
    console_host* host = console.host;
    if (!host)
        return 0;
    const bool was_visible = console.cursor_visible;
    if (console.auto_cursor)
        console_set_cursor_visible(true);

    int key = 0;
    // Key releases, lone modifiers, ignored mouse records and resizes leave key at 0, and the next
    // record is read.
    while (key == 0) {
        input_record record;
        if (!host->read_input(record)) {
            if (console_hung_up()) {
                key = console_hangup_answer(escape_key);
                break;
            }
            std::fputs("Error in ReadConsoleInput()!\n", stderr);
            continue;
        }
        switch (record.kind) {
        case input_kind::key:
            if (record.key.key_down) {
                key = translate_key(record.key);
                // A repeat_count of 3 returns the key now and leaves 2 for later calls; a count of
                // 0 still gives the key once.
                if (key >= 1)
                    console.pending_repeats = std::max(0, record.key.repeat_count - 1);
                else
                    key = 0;
            }
            break;
        case input_kind::mouse:
            key = console_mouse_event(record.mouse);
            break;
        case input_kind::window_size:
            console_on_resize();
            break;
        case input_kind::other:
            break;
        }
    }
    console.last_key = key;

    if (console.auto_cursor)
        console_set_cursor_visible(was_visible);
    return key;
}

int console_key_to_command(int key) {
    // The three tables follow the navigation order in translate_key, so a change there has to be
    // made in each of them. Up gives 'k', Shift+Up '8' and Ctrl+Up 11.
    static constexpr char plain[] = {'k', 'j', 'h', 'l', '0', 'y', 'b', '.', 'u', 'n'};
    static constexpr char shifted[] = {'8', '2', '4', '6', '0', '7', '1', '5', '9', '3'};
    static constexpr int with_ctrl[] = {11, 10, 8, 12, '0', 25, 2, 0, 21, 14};
    if (key == key_delete_code)
        return '.';
    if (key >= key_navigation_base && key < key_navigation_base + 10)
        return plain[key - key_navigation_base];
    if (key >= key_navigation_base + 10 && key < key_navigation_base + 20)
        return shifted[key - key_navigation_base - 10];
    if (key >= key_navigation_base + 20 && key < key_navigation_base + 30)
        return with_ctrl[key - key_navigation_base - 20];
    return key;
}

int console_getch_translated() {
    return console_key_to_command(console_read_key());
}

int console_getch() {
    return console_getch_translated();
}

bool kbhit() {
    // A hang-up stops what runs on by itself, as a key press does.
    if (console_hung_up())
        return true;
    if (!console.host)
        return false;
    input_record records[peek_records];
    const int n = console.host->peek_input(records, peek_records);
    // Key releases, mouse records and resizes do not count as a key press.
    for (int i = 0; i < n; ++i)
        if (records[i].kind == input_kind::key && records[i].key.key_down)
            return true;
    return false;
}

void console_delay(int ms) {
    if (console.host)
        console.host->sleep_ms(ms);
}

int console_mouse_event(const mouse_record& record) {
    const coord_def position{record.x + 1, record.y + 1};
    // The position is kept up to date even while mouse input is off.
    view_geometry.mouse_pos = position;
    if (!game_state.mouse_enabled)
        return 0;
    // A movement wins over buttons and is not queued; its position is in view_geometry.
    if (record.moved)
        return console_mouse_move_key;
    mouse_event event;
    // Left wins over right when both are down, and a wheel flag is added to either: left with the
    // wheel away is 0x01 + 0x100 = 0x101. A record with neither button nor wheel queues nothing.
    event.position = position;
    if (record.buttons & mouse_button_left)
        event.flags = mouse_event::left_button;
    else if (record.buttons & mouse_button_right)
        event.flags = mouse_event::right_button;
    if (record.wheel > 0)
        event.flags |= mouse_event::wheel_away;
    else if (record.wheel < 0)
        event.flags |= mouse_event::wheel_toward;
    if (event.flags == 0)
        return 0;
    mouse_event_queue.push_back(event);
    return console_mouse_click_key;
}

void set_mouse_mode(bool enable, bool flush) {
    // The option has the last word over enable. mouse_enabled and the host's mode have to change
    // together, because console_set_input_mode works out the mouse bit from the flag.
    const bool on = enable && current_options.mouse_input;
    game_state.mouse_enabled = on;
    console_set_mouse_input(on);
    if (flush)
        flush_mouse_events();
}

mouse_event pop_mouse_event() {
    // With nothing queued the caller gets position (-1, -1) and no flags, which is_any reports as
    // false.
    if (mouse_event_queue.empty())
        return mouse_event{};
    const mouse_event event = mouse_event_queue.front();
    mouse_event_queue.pop_front();
    return event;
}

void flush_mouse_events() {
    mouse_event_queue.clear();
}

int console_read_line(char* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    console_host* host = console.host;
    // After a hang-up the line is left empty, as an Escape leaves it.
    if (!host || console_hung_up())
        return host ? console_hangup_answer(0) : 0;
    // Key mode comes back below on the failed path too, so the caller can go on reading keys
    // either way.
    console_set_input_mode(true);
    const bool was_visible = console.cursor_visible;
    if (console.auto_cursor)
        console_set_cursor_visible(true);
    console_flush();
    // The echo starts where the game's cursor stands.
    place_host_cursor();
    host->set_text_attribute(static_cast<std::uint16_t>(console.attribute));

    // One byte is held back for the terminating NUL.
    int count = host->read_line(buffer, size - 1);
    if (count < 0) {
        if (!console_hung_up())
            std::fputs("Error in ReadConsole()!\n", stderr);
        count = 0;
    }
    count = std::min(count, size - 1);
    buffer[size - 1] = '\0';
    buffer[count] = '\0';
    // The line end sits among the last three characters read; a short or failed read has
    // fewer, and nothing before the buffer is looked at.
    for (int i = std::max(0, count - 3); i < count; ++i) {
        // For abc followed by CR and LF, count is 5 and the search starts at index 2. Index 3
        // becomes NUL, while the return value stays 5.
        if (buffer[i] == '\r' || buffer[i] == '\n') {
            buffer[i] = '\0';
            break;
        }
    }

    console_set_input_mode(false);
    if (console.auto_cursor)
        console_set_cursor_visible(was_visible);
    return count;
}

// ---- Window size ----

void console_resize_buffer() {
    int columns = fallback_columns;
    int rows = fallback_rows;
    // A failed call or a size below 1 replaces both values, so the buffer has at least one cell.
    if (!console.host || !console.host->window_size(columns, rows) || columns < 1 || rows < 1) {
        columns = fallback_columns;
        rows = fallback_rows;
    }
    console.columns = columns;
    console.rows = rows;
    console.buffer.assign(static_cast<std::size_t>(columns) * rows, console_cell{' ', 0});
    // The buffer has to match what the screen shows, because store_char skips a cell that seems
    // unchanged.
    if (console.host)
        console.host->read_cells(0, 0, columns, rows, console.buffer.data());
    console.dirty_row = -1;
    // A smaller window could leave the cursor outside the new buffer, where back_cell would index
    // wrongly.
    console.cursor_x = std::min(console.cursor_x, columns - 1);
    console.cursor_y = std::min(console.cursor_y, rows - 1);
}

void console_resize_hook() {
    console_resize_buffer();
    init_view_geometry(view_geometry);
}

void console_check_size() {
    int columns = 0;
    int rows = 0;
    if (console.host && console.host->window_size(columns, rows) &&
        (columns != console.columns || rows != console.rows))
        console_on_resize();
}

void console_on_resize() {
    // Outside the wait for a command only a flag is set, so drawing under way keeps the buffer
    // size it began with.
    if (game_state.waiting_for_command)
        on_console_resize(true);
    else
        game_state.resize_requested = true;
}

// ---- Message area ----

void console_write_message_line(int line, int colour, const std::string& text, int column, bool scroll) {
    if (column == 0)
        column = current_options.delay_message_clear ? 2 : 1;
    console_goto(view_geometry.message_origin.x + column - 1, view_geometry.message_origin.y + line);
    console_set_colour(colour);
    console_write_string(text);
    if (scroll && line == view_geometry.message_size.y - 1)
        console_scroll_message_window();
}

void console_scroll_message_window() {
    if (!console_up())
        return;
    // Pending cells go out first, because the host scrolls what it already has.
    console_flush();
    const int left = std::clamp(view_geometry.message_origin.x - 1, 0, console.columns - 1);
    const int top = std::clamp(view_geometry.message_origin.y - 1, 0, console.rows - 1);
    // All rows down to the screen's end move, whatever message_size says: with 25 rows and top 17,
    // height is 7 and rows 18 to 24 move to 17 to 23.
    const int width = console.columns - left;
    const int height = console.rows - (top + 1);
    if (height <= 0)
        return;
    const console_cell fill{' ', 7};
    console.host->scroll_rect(left, top + 1, width, height, left, top, fill);
    // The back buffer repeats the host's scroll, or later writes would be compared with cells that
    // have moved. Working downwards reads each row before it is overwritten.
    for (int y = top; y < console.rows - 1; ++y)
        std::copy_n(&back_cell(left, y + 1), width, &back_cell(left, y));
    std::fill_n(&back_cell(left, console.rows - 1), width, fill);
    // A cursor on the last row follows its text up.
    if (console.cursor_y == console.rows - 1 && console.cursor_y > 0)
        --console.cursor_y;
}

void console_clear_message_area() {
    if (!console_up())
        return;
    console_flush();
    const int left = std::clamp(view_geometry.message_origin.x - 1, 0, console.columns - 1);
    const int top = std::clamp(view_geometry.message_origin.y - 1, 0, console.rows - 1);
    // The area is cut at the screen's last row, and a negative height counts as 0.
    const int bottom = std::min(console.rows, top + std::max(0, view_geometry.message_size.y));
    for (int y = top; y < bottom; ++y)
        std::fill_n(&back_cell(left, y), console.columns - left, console_cell{' ', 0});
    // These cells bypass the dirty span, which the flush above has already emptied.
    write_back_rect(left, top, console.columns, console.rows);
}
