/*
 * Edits one line of text in a buffer that the caller owns and keeps the list of earlier lines.
 * read_line notes the console cell where the text starts, then loops: getch supplies a key, the
 * optional filter sees it, and process_key applies it until a result other than keep_reading ends
 * the line. Every screen position is worked out from that start cell and an index into the text,
 * so the cell has to be noted before the first redraw. Edits keep length_, position_ and the
 * terminator in step and then redraw only from the first changed character.
 */
#include "ui/line_input.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"

namespace {

// Counts the terminator, so the longest text that write_wrapped can write is 999 characters.
constexpr int wrapped_buffer_size = 1000;

// Editing keys: control codes and the console's codes of the navigation keys.
constexpr int key_ctrl_a = 1;
constexpr int key_ctrl_e = 5;
constexpr int key_ctrl_g = 7;
constexpr int key_backspace = 8;
constexpr int key_ctrl_k = 11;
constexpr int key_enter = 13;
constexpr int key_ctrl_u = 21;
constexpr int key_ctrl_w = 23;
constexpr int key_escape = 27;
constexpr int key_delete = 129;
constexpr int key_up = 130;
constexpr int key_down = 131;
constexpr int key_left = 132;
constexpr int key_right = 133;
constexpr int key_home = 135;
constexpr int key_end = 136;

// Results of a line edit.
constexpr int line_accepted = 0;
constexpr int line_abandoned = 27;
constexpr int keep_reading = -1;

// Decides where Ctrl-W stops. The hyphen and underscore count, so "foo-bar" goes as one word.
bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// The editor inserts only the printable ASCII characters.
bool is_insertable(int key) { return key >= 32 && key <= 126; }

// Writes n characters from the cursor, continuing at column 1 of the next row whenever a row
// reaches the wrap width.
void write_wrapped_chars(int wrap_width, const char* text, std::size_t n) {
    int x = console_cursor_x();
    for (std::size_t i = 0; i < n; ++i) {
        // Tested before each character rather than after it, so a text that ends exactly at the
        // wrap width does not move on to the next row.
        if (x > wrap_width) {
            console_goto(1, console_cursor_y() + 1);
            x = 1;
        }
        console_put_char(text[i]);
        ++x;
    }
}

// Writes the blanks piece by piece, each piece going on from the console's cursor. The min keeps
// the unsigned n from running below zero on the last, shorter piece.
void write_wrapped_blanks(int wrap_width, std::size_t n) {
    static constexpr char spaces[] = "                                ";
    constexpr std::size_t chunk = sizeof spaces - 1;
    for (; n > 0; n -= std::min(n, chunk))
        write_wrapped_chars(wrap_width, spaces, std::min(n, chunk));
}

}  // namespace

input_history::input_history(std::size_t maximum) : maximum_(std::max<std::size_t>(maximum, 2)) {}

void input_history::add(const std::string& text) {
    // Equal entries go before the size is tested, so repeating a line never pushes out another
    // one: with a maximum of 3, adding "a" to a, b, c gives b, c, a.
    entries_.erase(std::remove(entries_.begin(), entries_.end(), text), entries_.end());
    if (entries_.size() >= maximum_)
        entries_.pop_front();
    entries_.push_back(text);
    current_ = entries_.size();
}

const std::string* input_history::previous() {
    if (entries_.empty())
        return nullptr;
    // Index 0 is caught here because decrementing the unsigned index would wrap. With 3 entries,
    // repeated calls from the end visit 2, 1, 0 and then 2 again.
    if (current_ >= entries_.size() || current_ == 0)
        current_ = entries_.size() - 1;
    else
        --current_;
    return &entries_[current_];
}

const std::string* input_history::next() {
    if (entries_.empty())
        return nullptr;
    // From the end position this starts at the oldest entry. Otherwise the increment inside the
    // condition below does the step, and stepping off the newest entry wraps to 0.
    if (current_ >= entries_.size())
        current_ = 0;
    else if (++current_ == entries_.size())
        current_ = 0;
    return &entries_[current_];
}

void input_history::go_to_end() { current_ = entries_.size(); }

line_reader::line_reader(char* buffer, std::size_t size, int wrap_width)
    : buffer_(buffer), size_(size), wrap_width_(wrap_width < 1 ? 1 : wrap_width) {}

// The offset counts from column 1 of the start row, and the quotient and remainder by the wrap
// width give row and column. With width 80, start column 75 and position 10 it is 84: column 5,
// one row down. The constructor keeps the width at 1 or more, so the division is defined.
void line_reader::place_cursor() const {
    const int a = start_x_ - 1 + position_;
    console_goto(a % wrap_width_ + 1, start_y_ + a / wrap_width_);
}

void line_reader::redraw_from(std::size_t first, std::size_t blanks) const {
    const int a = start_x_ - 1 + static_cast<int>(first);
    console_goto(a % wrap_width_ + 1, start_y_ + a / wrap_width_);
    write_wrapped_chars(wrap_width_, buffer_ + first, length_ - first);
    write_wrapped_blanks(wrap_width_, blanks);
    // Writing leaves the console's cursor behind the text and blanks, so it has to be put back at
    // the editing position.
    place_cursor();
}

// Removes the characters from first up to, but not including, last, and leaves the cursor at
// first. Erasing 2 to 4 of "abcdef" moves "ef" and the terminator down, then redraws "ef" followed
// by two blanks. An empty range changes nothing, which lets Ctrl-U and Ctrl-W call this at the
// start of the line.
void line_reader::erase_range(std::size_t first, std::size_t last) {
    if (first >= last)
        return;
    std::memmove(buffer_ + first, buffer_ + last, length_ - last + 1);
    const std::size_t removed = last - first;
    length_ -= removed;
    position_ = static_cast<int>(first);
    redraw_from(first, removed);
}

// An empty line is accepted like any other but leaves no history entry.
void line_reader::accept() {
    buffer_[length_] = '\0';
    if (history_ && length_ > 0)
        history_->add(buffer_);
}

// Replaces the whole line, so what was typed before is not kept. An entry too long for the buffer
// is cut to size_ - 1 characters, and a null entry, from an empty history, leaves the line as it
// is.
void line_reader::recall(const std::string* entry) {
    if (!entry)
        return;
    const std::size_t old_length = length_;
    length_ = std::min(entry->size(), size_ - 1);
    std::memcpy(buffer_, entry->data(), length_);
    buffer_[length_] = '\0';
    position_ = static_cast<int>(length_);
    redraw_from(0, old_length > length_ ? old_length - length_ : 0);
}

int line_reader::read_line(bool clear) {
    // Has to come first: size_ - 1 below would wrap for a size of 0, and there is no byte to hold
    // a terminator.
    if (size_ == 0)
        return line_accepted;
    cursor_guard cursor_shown(true);
    if (clear)
        buffer_[0] = '\0';
    start_x_ = console_cursor_x();
    start_y_ = console_cursor_y();
    // The caller's text may lack its terminator within the buffer.
    length_ = strnlen(buffer_, size_ - 1);
    buffer_[length_] = '\0';
    // A new reader has position_ -1, so its cursor starts behind any text that was kept.
    if (position_ < 0 || static_cast<std::size_t>(position_) > length_)
        position_ = static_cast<int>(length_);
    redraw_from(0, 0);
    if (history_)
        history_->go_to_end();

    for (;;) {
        int key = getch(get_raw_key);
        // Past the filter: after a hang-up the line is abandoned, as Escape abandons it.
        if (console_hung_up())
            return process_key(key_escape);
        // The filter takes the key by reference, so a changed key is what process_key gets.
        // Verdict 0 ends the line as Enter does, history included; -1 terminates the text but
        // records nothing.
        if (filter_) {
            const int verdict = filter_(key);
            if (verdict == 0) {
                accept();
                return line_accepted;
            }
            if (verdict == -1) {
                buffer_[length_] = '\0';
                return key;
            }
        }
        const int result = process_key(key);
        if (result != keep_reading)
            return result;
    }
}

int line_reader::process_key(int key) {
    // A buffer of no bytes holds nothing to edit.
    if (size_ == 0)
        return line_accepted;
    // A reader used without read_line keeps its cursor inside the text.
    if (position_ < 0 || static_cast<std::size_t>(position_) > length_)
        position_ = static_cast<int>(length_);
    // Taken after the clamp above, so a negative position never turns into a huge index.
    const std::size_t pos = static_cast<std::size_t>(position_);

    switch (key) {
    case key_ctrl_a:
    case key_home:
        position_ = 0;
        place_cursor();
        break;
    case key_ctrl_e:
    case key_end:
        position_ = static_cast<int>(length_);
        place_cursor();
        break;
    case key_ctrl_g:
    // The typed text stays in the buffer and the history is not touched; only the result tells the
    // caller that the line was abandoned.
    case key_escape:
        return line_abandoned;
    case key_backspace:
        if (pos > 0)
            erase_range(pos - 1, pos);
        break;
    case key_ctrl_k:
        if (pos < length_) {
            // Worked out before length_ shrinks, since the redraw needs the old width to blank the
            // cut tail.
            const std::size_t removed = length_ - pos;
            length_ = pos;
            buffer_[length_] = '\0';
            redraw_from(pos, removed);
        }
        break;
    case key_enter:
        accept();
        return line_accepted;
    case key_ctrl_u:
        erase_range(0, pos);
        break;
    case key_ctrl_w: {
        // Skips the separators before the cursor first, then the word before them: at the end of
        // "say foo-bar, " this leaves "say ".
        std::size_t first = pos;
        while (first > 0 && !is_word_char(buffer_[first - 1]))
            --first;
        while (first > 0 && is_word_char(buffer_[first - 1]))
            --first;
        erase_range(first, pos);
        break;
    }
    case key_delete:
        if (pos < length_)
            erase_range(pos, pos + 1);
        break;
    case key_up:
        if (history_)
            recall(history_->previous());
        break;
    case key_down:
        if (history_)
            recall(history_->next());
        break;
    case key_left:
        if (pos > 0) {
            --position_;
            place_cursor();
        }
        break;
    case key_right:
        if (pos < length_) {
            ++position_;
            place_cursor();
        }
        break;
    default:
        // Keeps one byte for the terminator: a buffer of 10 takes a ninth character but drops a
        // tenth. The move below carries the terminator along with the tail.
        if (is_insertable(key) && length_ + 1 < size_) {
            std::memmove(buffer_ + pos + 1, buffer_ + pos, length_ - pos + 1);
            buffer_[pos] = static_cast<char>(key);
            ++length_;
            ++position_;
            redraw_from(pos, 0);
        }
        break;
    }
    return keep_reading;
}

int write_wrapped(int wrap_width, const char* format, ...) {
    char buf[wrapped_buffer_size];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    // vsnprintf returns the length the full text needs, so a result of the buffer size or more
    // means it was cut. Nothing is written in that case.
    if (n < 0 || n >= wrapped_buffer_size)
        return -1;
    if (console_cursor_x() > wrap_width)
        return 0;
    write_wrapped_chars(wrap_width, buf, static_cast<std::size_t>(n));
    // Like every string write of the console, it ends on the screen.
    console_flush();
    return n;
}

int read_line_with_history(char* buffer, std::size_t size, int wrap_width, input_history* history,
                           line_key_filter filter) {
    // The reader lasts for one call, so only the buffer and the history outlive the prompt.
    line_reader reader(buffer, size, wrap_width);
    reader.set_history(history);
    reader.set_key_filter(filter);
    return reader.read_line(true);
}
