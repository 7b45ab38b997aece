// The console the console library draws on and reads from: a small interface with a
// terminal and an in-memory implementation, chosen once at start.
#pragma once

#include <cstdint>
#include <string>

// One character cell: the character (a byte of the active code page in the low byte)
// and its attribute (foreground colour in the low four bits, background in the next four).
struct console_cell {
    std::uint16_t character = ' ';
    std::uint16_t attribute = 0;

    constexpr bool operator==(const console_cell&) const = default;
};

// Input mode bits, numbered as the console numbers them.
inline constexpr unsigned console_input_processed = 0x01;
inline constexpr unsigned console_input_line = 0x02;
inline constexpr unsigned console_input_echo = 0x04;
inline constexpr unsigned console_input_window = 0x08;
inline constexpr unsigned console_input_mouse = 0x10;
// Output mode bit.
inline constexpr unsigned console_output_processed = 0x01;

// Virtual-key codes, in the console's own numbering, of the keys the hosts report.
enum virtual_key_code : int {
    vk_back = 8,
    vk_tab = 9,
    vk_clear = 12,  // keypad 5 without Num Lock
    vk_return = 13,
    vk_shift = 16,
    vk_control = 17,
    vk_menu = 18,  // Alt
    vk_capital = 20,  // Caps Lock
    vk_escape = 27,
    vk_space = 32,
    vk_prior = 33,  // Page Up
    vk_next = 34,  // Page Down
    vk_end = 35,
    vk_home = 36,
    vk_left = 37,
    vk_up = 38,
    vk_right = 39,
    vk_down = 40,
    vk_insert = 45,
    vk_delete = 46,
    vk_f1 = 112,
    vk_f12 = 123,
    vk_numlock = 144,
};

// Modifier bits of a key record.
inline constexpr unsigned key_mod_shift = 0x1;
inline constexpr unsigned key_mod_ctrl = 0x2;
inline constexpr unsigned key_mod_alt = 0x4;

struct key_record {
    bool key_down = true;
    int virtual_key = 0;
    unsigned char character = 0;  // 0: the key has no character
    unsigned modifiers = 0;
    int repeat_count = 1;
};

// Button bits of a mouse record.
inline constexpr unsigned mouse_button_left = 0x1;
inline constexpr unsigned mouse_button_right = 0x2;

struct mouse_record {
    int x = 0;  // 0-based cell
    int y = 0;
    unsigned buttons = 0;
    bool moved = false;
    int wheel = 0;  // > 0 turned away from the user, < 0 toward
};

struct window_size_record {
    int columns = 0;
    int rows = 0;
};

enum class input_kind { key, mouse, window_size, other };

struct input_record {
    input_kind kind = input_kind::other;
    key_record key;
    mouse_record mouse;
    window_size_record size;
};

// What the console library needs of a console. Positions are 0-based; rectangles are
// given by their left, top, width and height; cell buffers run row by row.
class console_host {
public:
    virtual ~console_host() = default;

    // Takes the console's input and output; the handles report whether that worked.
    virtual void open() = 0;
    // Gives the console back as it was before open.
    virtual void close() = 0;
    virtual bool input_valid() const = 0;
    virtual bool output_valid() const = 0;
    // Why the last open failed, as one sentence; empty when it opened or has no reason of
    // its own to give.
    virtual std::string open_failure() const = 0;

    virtual std::string title() const = 0;
    virtual bool set_title(const std::string& title) = 0;
    virtual int input_code_page() const = 0;
    virtual int output_code_page() const = 0;
    virtual bool set_input_code_page(int code_page) = 0;
    // False, leaving the code page as it was, when the console cannot show that one.
    virtual bool set_output_code_page(int code_page) = 0;
    virtual unsigned input_mode() const = 0;
    virtual bool set_input_mode(unsigned mode) = 0;
    virtual bool set_output_mode(unsigned mode) = 0;
    virtual void discard_input() = 0;

    virtual bool window_size(int& columns, int& rows) const = 0;
    virtual bool write_cells(int left, int top, int width, int height, const console_cell* cells) = 0;
    virtual bool read_cells(int left, int top, int width, int height, console_cell* cells) const = 0;
    // Moves the rectangle so that its top-left lands on (to_left, to_top); the cells it
    // leaves get the fill cell. Parts moved off the screen are lost.
    virtual bool scroll_rect(int left, int top, int width, int height, int to_left, int to_top,
                             console_cell fill) = 0;
    virtual bool set_cursor_position(int x, int y) = 0;
    // Size in percent of a cell (1 to 100).
    virtual bool set_cursor_info(int size, bool visible) = 0;
    // The attribute that a line read echoes with.
    virtual bool set_text_attribute(std::uint16_t attribute) = 0;

    // Blocks until a record arrives; false when the read failed.
    virtual bool read_input(input_record& record) = 0;
    // Copies up to max pending records without removing them; -1 when that failed.
    virtual int peek_input(input_record* records, int max) = 0;
    // Reads one edited line: at most capacity characters, the line followed by a carriage
    // return and a line feed as far as they fit; the count, or -1 when the read failed.
    virtual int read_line(char* buffer, int capacity) = 0;

    virtual void sleep_ms(int ms) = 0;
};

// The host in use: the one a test installed, else the terminal when standard input and
// standard output are terminals, else none.
console_host* current_console_host();

// Installs a host for the rest of the run (tests); nullptr goes back to the terminal rule.
// Returns the host installed before.
console_host* install_console_host(console_host* host);
