// The line editor of every text prompt, with Emacs-like keys, a history and a key filter.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

// Earlier entries of one prompt, oldest first, with a current position (the end when none).
class input_history {
public:
    // Keeps at least 2 entries.
    explicit input_history(std::size_t maximum);

    // Drops equal entries and, when full, the oldest; the text becomes the newest.
    void add(const std::string& text);
    // Back one entry, from the end or the first entry to the last; null when empty.
    const std::string* previous();
    // On one entry, from the end or the last entry to the first; null when empty.
    const std::string* next();
    void go_to_end();

    std::size_t size() const { return entries_.size(); }
    const std::string& operator[](std::size_t i) const { return entries_[i]; }

private:
    std::deque<std::string> entries_;
    std::size_t current_ = 0;  // entries_.size() is the end
    std::size_t maximum_;
};

// Sees every key first and may change it: 1 handle it, 0 accept the line, -1 end and return it.
using line_key_filter = int (*)(int& key);

// One edit of one line in the caller's buffer; at most size - 1 characters are kept.
class line_reader {
public:
    line_reader(char* buffer, std::size_t size, int wrap_width = 80);

    void set_history(input_history* history) { history_ = history; }
    void set_key_filter(line_key_filter filter) { filter_ = filter; }

    // 0 accepted, 27 abandoned, or the key with which the filter ended the input.
    int read_line(bool clear = true);
    // -1 to go on, else the result of the input.
    int process_key(int key);

private:
    char* buffer_;
    std::size_t size_;
    input_history* history_ = nullptr;
    int start_x_ = 1;
    int start_y_ = 1;
    line_key_filter filter_ = nullptr;
    int wrap_width_;
    std::size_t length_ = 0;
    int position_ = -1;  // the cursor's index; -1 the end

    void place_cursor() const;
    // Redraws the text from index first and blanks the width the text lost behind it.
    void redraw_from(std::size_t first, std::size_t blanks) const;
    void erase_range(std::size_t first, std::size_t last);
    void accept();
    void recall(const std::string* entry);
};

// Formats into 1,000 bytes and writes from the cursor, wrapping at the wrap width to column 1;
// the formatted length, 0 when the cursor is already past the wrap width, -1 when it did not fit.
int write_wrapped(int wrap_width, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A cleared line edit with the history and filter given (either may be null).
int read_line_with_history(char* buffer, std::size_t size, int wrap_width, input_history* history,
                           line_key_filter filter);
