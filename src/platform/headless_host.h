// A console in memory: a screen of any size and a queue of scripted input, for tests and
// whole-program runs. Tests read the screen, cursor and title and count what was written.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/console_host.h"

// Thrown by a blocking read when the script has run out, so a run can never hang.
class headless_input_exhausted : public std::runtime_error {
public:
    headless_input_exhausted() : std::runtime_error("headless console: no scripted input left") {}
};

// Operations a test can make fail.
struct headless_failures {
    bool input_handle = false;
    bool output_handle = false;
    bool input_mode = false;
    bool output_mode = false;
    bool window_size = false;
    bool cursor_position = false;
    int input_reads = 0;  // that many reads fail before the script is read
    bool line_read = false;
    // The output code page stays as it is, as on a terminal whose locale cannot show 437.
    bool output_code_page = false;
    // What open_failure says when a handle fails.
    std::string open_reason;
};

class headless_host : public console_host {
public:
    headless_host(int columns = 80, int rows = 24);

    // The script.
    void push_input(const input_record& record);
    void push_key(int virtual_key, unsigned char character = 0, unsigned modifiers = 0,
                  int repeat_count = 1);
    // A key with a character, as typed (letters get their virtual-key code).
    void push_char(unsigned char c);
    void push_text(const std::string& text);
    void push_mouse(int x, int y, unsigned buttons, bool moved = false, int wheel = 0);
    // The next line that read_line returns, without its line end.
    void push_line(const std::string& line);
    // Changes the screen size (keeping what fits) and queues a window-size record.
    void resize(int columns, int rows);
    std::size_t pending_input() const { return input.size(); }

    headless_failures failures;
    // Asked by a blocking read that finds the script empty; it may push more input. A run that
    // plays on as long as it likes (a fuzzer) types its keys only when the game wants one. One
    // that records a hang-up instead (platform/hangup_state.h) makes the read fail, as the
    // read of a terminal that has gone away fails.
    std::function<void()> refill;

    // The screen.
    int columns() const { return width; }
    int rows() const { return height; }
    const console_cell& cell(int x, int y) const;
    // The characters of a row as bytes, trailing blanks included.
    std::string row_text(int y) const;
    int cursor_x() const { return cursor_col; }
    int cursor_y() const { return cursor_row; }
    bool cursor_visible() const { return cursor_shown; }
    int cursor_size() const { return cursor_percent; }
    std::uint16_t text_attribute() const { return line_attribute; }
    bool is_open() const { return opened; }

    // What the library sent.
    long cells_written() const { return written_cells; }
    long write_calls() const { return write_count; }
    long sleeps_ms() const { return slept_ms; }
    void reset_counters();

    // console_host
    void open() override;
    void close() override;
    bool input_valid() const override;
    bool output_valid() const override;
    std::string open_failure() const override;
    std::string title() const override { return window_title; }
    bool set_title(const std::string& title) override;
    int input_code_page() const override { return input_cp; }
    int output_code_page() const override { return output_cp; }
    bool set_input_code_page(int code_page) override;
    bool set_output_code_page(int code_page) override;
    unsigned input_mode() const override { return in_mode; }
    unsigned output_mode() const { return out_mode; }
    bool set_input_mode(unsigned mode) override;
    bool set_output_mode(unsigned mode) override;
    void discard_input() override;
    bool window_size(int& columns, int& rows) const override;
    bool write_cells(int left, int top, int w, int h, const console_cell* cells) override;
    bool read_cells(int left, int top, int w, int h, console_cell* cells) const override;
    bool scroll_rect(int left, int top, int w, int h, int to_left, int to_top,
                     console_cell fill) override;
    bool set_cursor_position(int x, int y) override;
    bool set_cursor_info(int size, bool visible) override;
    bool set_text_attribute(std::uint16_t attribute) override;
    bool read_input(input_record& record) override;
    int peek_input(input_record* records, int max) override;
    int read_line(char* buffer, int capacity) override;
    void sleep_ms(int ms) override;

private:
    int width;
    int height;
    std::vector<console_cell> screen;
    std::deque<input_record> input;
    std::deque<std::string> lines;
    std::string window_title = "headless";
    // A fresh console reports an OEM code page other than 437.
    int input_cp = 850;
    int output_cp = 850;
    unsigned in_mode = 0;
    unsigned out_mode = 0;
    int cursor_col = 0;
    int cursor_row = 0;
    bool cursor_shown = true;
    int cursor_percent = 25;
    std::uint16_t line_attribute = 7;
    bool opened = false;
    long written_cells = 0;
    long write_count = 0;
    long slept_ms = 0;
};
