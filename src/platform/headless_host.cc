/*
 * Plays a console from memory: tests queue input records and lines, the console calls consume
 * them, and drawing lands in a row-by-row cell buffer. Key, mouse and resize records share one
 * queue, while read_line has its own. Nothing waits: sleeps are added up, and a read without input
 * asks refill once, then fails after a hang-up or throws. The failure switches are looked at on
 * each call, so a test can flip them in mid-run.
 */
#include "platform/headless_host.h"

#include <algorithm>
#include <cctype>

#include "platform/hangup_state.h"

// The screen is sized from the members, already raised to at least 1, not from the arguments. This
// works because width and height are declared before it.
headless_host::headless_host(int columns, int rows)
    : width(std::max(1, columns)),
      height(std::max(1, rows)),
      screen(static_cast<std::size_t>(width) * height) {}

void headless_host::push_input(const input_record& record) {
    input.push_back(record);
}

void headless_host::push_key(int virtual_key, unsigned char character, unsigned modifiers,
                             int repeat_count) {
    input_record r;
    r.kind = input_kind::key;
    r.key.key_down = true;
    r.key.virtual_key = virtual_key;
    r.key.character = character;
    r.key.modifiers = modifiers;
    r.key.repeat_count = repeat_count;
    input.push_back(r);
}

// Letters share the code of their upper case, so 'a' gives 65 without modifiers and 'A' gives 65
// with shift. Characters outside these cases, such as '?', go in with virtual key 0 and only their
// character.
void headless_host::push_char(unsigned char c) {
    int vk = 0;
    unsigned mods = 0;
    if (std::isalpha(c)) {
        vk = std::toupper(c);
        if (std::isupper(c))
            mods = key_mod_shift;
    } else if (std::isdigit(c) || c == ' ') {
        vk = c;
    } else if (c == '\r') {
        vk = vk_return;
    } else if (c == 27) {
        vk = vk_escape;
    }
    push_key(vk, c, mods);
}

void headless_host::push_text(const std::string& text) {
    for (const char c : text)
        push_char(static_cast<unsigned char>(c));
}

void headless_host::push_mouse(int x, int y, unsigned buttons, bool moved, int wheel) {
    input_record r;
    r.kind = input_kind::mouse;
    r.mouse = {x, y, buttons, moved, wheel};
    input.push_back(r);
}

void headless_host::push_line(const std::string& line) {
    lines.push_back(line);
}

void headless_host::resize(int columns, int rows) {
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    std::vector<console_cell> fresh(static_cast<std::size_t>(columns) * rows);
    // Runs while width and height still hold the old size, which cell() needs to find the old
    // cells. Cells beyond the old screen stay default blanks.
    for (int y = 0; y < std::min(rows, height); ++y)
        for (int x = 0; x < std::min(columns, width); ++x)
            fresh[static_cast<std::size_t>(y) * columns + x] = cell(x, y);
    screen.swap(fresh);
    width = columns;
    height = rows;
    // Keeps the cursor on the screen: column 79 becomes 39 when the width shrinks to 40.
    cursor_col = std::min(cursor_col, width - 1);
    cursor_row = std::min(cursor_row, height - 1);
    input_record r;
    r.kind = input_kind::window_size;
    r.size = {columns, rows};
    input.push_back(r);
}

// Positions off the screen are clamped to the nearest edge, so row_text(99) on 24 rows gives the
// last row.
const console_cell& headless_host::cell(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return screen[static_cast<std::size_t>(y) * width + x];
}

std::string headless_host::row_text(int y) const {
    std::string text;
    for (int x = 0; x < width; ++x)
        text += static_cast<char>(cell(x, y).character & 0xFF);
    return text;
}

void headless_host::reset_counters() {
    written_cells = 0;
    write_count = 0;
    slept_ms = 0;
}

void headless_host::open() {
    opened = true;
}

void headless_host::close() {
    opened = false;
}

bool headless_host::input_valid() const {
    return opened && !failures.input_handle;
}

bool headless_host::output_valid() const {
    return opened && !failures.output_handle;
}

std::string headless_host::open_failure() const {
    return failures.input_handle || failures.output_handle ? failures.open_reason : "";
}

bool headless_host::set_title(const std::string& title) {
    window_title = title;
    return true;
}

bool headless_host::set_input_code_page(int code_page) {
    input_cp = code_page;
    return true;
}

bool headless_host::set_output_code_page(int code_page) {
    if (failures.output_code_page)
        return false;
    output_cp = code_page;
    return true;
}

bool headless_host::set_input_mode(unsigned mode) {
    if (failures.input_mode)
        return false;
    in_mode = mode;
    return true;
}

bool headless_host::set_output_mode(unsigned mode) {
    if (failures.output_mode)
        return false;
    out_mode = mode;
    return true;
}

// Drops waiting resize records along with keys and mouse, but not the lines for read_line.
void headless_host::discard_input() {
    input.clear();
}

bool headless_host::window_size(int& columns, int& rows) const {
    if (failures.window_size)
        return false;
    columns = width;
    rows = height;
    return true;
}

// Clips cell by cell and still succeeds. On 80 columns, a write 4 wide at column 78 stores and
// counts 2 cells per row; the call itself is counted even when nothing lands.
bool headless_host::write_cells(int left, int top, int w, int h, const console_cell* cells) {
    ++write_count;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int sx = left + x;
            const int sy = top + y;
            if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                continue;
            screen[static_cast<std::size_t>(sy) * width + sx] = cells[static_cast<std::size_t>(y) * w + x];
            ++written_cells;
        }
    }
    return true;
}

bool headless_host::read_cells(int left, int top, int w, int h, console_cell* cells) const {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = left + x;
            const int sy = top + y;
            const bool inside = sx >= 0 && sy >= 0 && sx < width && sy < height;
            // Cells off the screen read as default blanks, so the caller's buffer is filled
            // completely.
            cells[static_cast<std::size_t>(y) * w + x] =
                inside ? screen[static_cast<std::size_t>(sy) * width + sx] : console_cell{};
        }
    return true;
}

bool headless_host::scroll_rect(int left, int top, int w, int h, int to_left, int to_top,
                                console_cell fill) {
    // The source is copied out before anything is drawn, since the two rectangles may overlap.
    std::vector<console_cell> moved(static_cast<std::size_t>(std::max(0, w)) * std::max(0, h));
    read_cells(left, top, w, h, moved.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = left + x;
            const int sy = top + y;
            if (sx >= 0 && sy >= 0 && sx < width && sy < height)
                screen[static_cast<std::size_t>(sy) * width + sx] = fill;
        }
    // Must follow the fill. When rows 1 to 23 move up by one, the fill blanks all 23, then the
    // copy covers rows 0 to 22, and only row 23 keeps the fill.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = to_left + x;
            const int dy = to_top + y;
            if (dx >= 0 && dy >= 0 && dx < width && dy < height)
                screen[static_cast<std::size_t>(dy) * width + dx] = moved[static_cast<std::size_t>(y) * w + x];
        }
    return true;
}

bool headless_host::set_cursor_position(int x, int y) {
    // A refused position leaves the cursor where it was.
    if (failures.cursor_position || x < 0 || y < 0 || x >= width || y >= height)
        return false;
    cursor_col = x;
    cursor_row = y;
    return true;
}

bool headless_host::set_cursor_info(int size, bool visible) {
    cursor_percent = size;
    cursor_shown = visible;
    return true;
}

bool headless_host::set_text_attribute(std::uint16_t attribute) {
    line_attribute = attribute;
    return true;
}

bool headless_host::read_input(input_record& record) {
    // Each failed read uses up one count and leaves the queue untouched, so with 2 set the third
    // read gets the first record.
    if (failures.input_reads > 0) {
        --failures.input_reads;
        return false;
    }
    if (input.empty() && refill)
        refill();
    // A refill that hung up the terminal ends the read as a lost terminal ends it.
    if (input.empty() && hangup_recorded())
        return false;
    if (input.empty())
        throw headless_input_exhausted();
    record = input.front();
    input.pop_front();
    return true;
}

// Never calls refill: an empty queue simply gives 0, so polling for input neither makes the script
// type nor throws.
int headless_host::peek_input(input_record* records, int max) {
    int n = 0;
    for (; n < max && n < static_cast<int>(input.size()); ++n)
        records[n] = input[static_cast<std::size_t>(n)];
    return n;
}

int headless_host::read_line(char* buffer, int capacity) {
    if (failures.line_read)
        return -1;
    if (lines.empty())
        throw headless_input_exhausted();
    const std::string line = lines.front() + "\r\n";
    lines.pop_front();
    // The line is used up even when it is cut: "ab" with capacity 3 gives "ab" and the carriage
    // return, and the line feed is lost.
    const int n = std::min(capacity, static_cast<int>(line.size()));
    std::copy(line.begin(), line.begin() + std::max(0, n), buffer);
    return std::max(0, n);
}

void headless_host::sleep_ms(int ms) {
    // Negative times count as 0, so the total never falls.
    slept_ms += std::max(0, ms);
}
