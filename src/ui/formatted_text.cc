/*
 * Holds coloured text as an ordered list of operations and plays it back on the console.
 * from_markup parses tagged text into such a list, the other building methods append to it, and
 * display runs a range of it in order, so an operation acts on the colour and cursor left by those
 * before it. The text queries skip colour and cursor operations.
 */
#include "ui/formatted_text.h"

#include <cstdarg>
#include <cstdio>

#include "core/string_util.h"
#include "options/colour_names.h"
#include "ui/console/console.h"

namespace {

// Text operations made by the parser hold at most this many characters.
constexpr std::size_t markup_piece_limit = formatted_printf_buffer - 1;

}  // namespace

void formatted_text_op::display() const {
    switch (kind) {
    case fs_op_colour:
        console_set_attribute(x);
        break;
    case fs_op_cursor: {
        int cx = x;
        int cy = y;
        if (relative) {
            cx += console_cursor_x();
            cy += console_cursor_y();
        } else {
            // Here -1 means keep, separately for column and row: (1, -1) goes to column 1 of the
            // current row. In a relative move -1 is a real step left or up.
            if (cx == -1)
                cx = console_cursor_x();
            if (cy == -1)
                cy = console_cursor_y();
        }
        console_goto(cx, cy);
        break;
    }
    case fs_op_text:
        // Printed through "%s" so that a percent sign in the text is not taken as a conversion.
        console_printf("%s", text.c_str());
        break;
    default:
        break;
    }
}

formatted_text::formatted_text(int colour) {
    // 0 stands for no colour change, so black has to be set with set_colour.
    if (colour != 0)
        set_colour(colour);
}

formatted_text::formatted_text(const std::string& text, int colour) : formatted_text(colour) {
    add_text(text);
}

void formatted_text::add_text(const std::string& text) { ops.emplace_back(text); }

void formatted_text::add_printf(const char* fmt, ...) {
    char buf[formatted_printf_buffer];
    va_list args;
    va_start(args, fmt);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    // A negative result is a formatting error; the buffer is emptied rather than copied in an
    // unknown state.
    if (n < 0)
        buf[0] = '\0';
    ops.emplace_back(std::string(buf));
}

void formatted_text::set_colour(int colour) {
    // Only a colour change at the very end is replaced; once text or a cursor move follows, it
    // stays in the list.
    if (!ops.empty() && ops.back().kind == fs_op_colour)
        ops.pop_back();
    ops.emplace_back(colour);
}

void formatted_text::move_cursor_to(int x, int y) { ops.emplace_back(x, y, false); }

void formatted_text::move_cursor_relative(int dx, int dy) { ops.emplace_back(dx, dy, true); }

void formatted_text::add_op(const formatted_text_op& op) { ops.push_back(op); }

formatted_text& formatted_text::operator+=(const formatted_text& other) {
    // Colour changes that meet at the seam both stay, since set_colour is bypassed.
    ops.insert(ops.end(), other.ops.begin(), other.ops.end());
    return *this;
}

void formatted_text::clear() { ops.clear(); }

void formatted_text::add_glyph(const std::string& symbol, int colour) {
    // Read before set_colour, which would otherwise make the glyph's own colour the one restored.
    // In colour 7, a glyph of colour 12 is followed by a change back to 7.
    const int previous = current_colour();
    set_colour(colour);
    add_text(symbol);
    set_colour(previous);
}

int formatted_text::current_colour() const {
    for (auto it = ops.rbegin(); it != ops.rend(); ++it)
        if (it->kind == fs_op_colour)
            return it->x;
    return formatted_default_colour;
}

int formatted_text::length() const {
    std::size_t n = 0;
    for (const auto& op : ops)
        if (op.kind == fs_op_text)
            n += op.text.size();
    return static_cast<int>(n);
}

std::string formatted_text::plain_text() const {
    std::string s;
    for (const auto& op : ops)
        if (op.kind == fs_op_text)
            s += op.text;
    return s;
}

// With five operations, -1 gives 4, -5 gives 0, -6 gives 0 and 9 gives 4. An empty list gives 0,
// which names no operation, so callers must test for it first.
int formatted_text::clamp_index(int i) const {
    const int n = static_cast<int>(ops.size());
    if (i < 0 && i >= -n)
        i += n;
    if (i >= n)
        i = n - 1;
    if (i < 0)
        i = 0;
    return i;
}

std::string formatted_text::plain_text_range(int first, int last) const {
    std::string s;
    // An empty list has no operation to clamp to.
    if (ops.empty())
        return s;
    first = clamp_index(first);
    last = clamp_index(last);
    // A first index behind the last one runs no step and gives an empty text.
    for (int i = first; i <= last; ++i)
        if (ops[i].kind == fs_op_text)
            s += ops[i].text;
    return s;
}

int formatted_text::count_line_feeds() const {
    int n = 0;
    for (const auto& op : ops)
        if (op.kind == fs_op_text)
            for (char c : op.text)
                n += c == '\n';
    return n;
}

void formatted_text::display(int first, int last) const {
    if (ops.empty())
        return;
    first = clamp_index(first);
    last = clamp_index(last);
    // Colour changes before first are not replayed, so a partial range starts in whatever colour
    // the console has.
    for (int i = first; i <= last; ++i)
        ops[i].display();
}

int markup_tag_colour(const std::string& tag) {
    if (tag == "h")
        return formatted_heading_colour;
    if (tag == "w")
        return formatted_white_colour;
    // -1 marks an unknown name, so a misspelt tag returns to light grey instead of keeping the
    // colour before it.
    const int colour = str_to_colour(tag, -1, true);
    return colour == -1 ? formatted_default_colour : colour;
}

// Gathers characters in pending and flushes them before a colour change, which keeps text and
// colours in order. "a<h>b</h>c" becomes text a, colour 14, text b, colour 7, text c.
formatted_text formatted_text::from_markup(const std::string& markup, bool reset_colour_at_end,
                                           markup_tag_filter tag_filter) {
    formatted_text ft;
    std::string pending;
    int tag_colour = formatted_default_colour;
    bool dropping = false;
    const std::size_t n = markup.size();
    std::size_t pos = 0;

    const auto flush_pending = [&] {
        if (!pending.empty()) {
            ft.add_text(pending);
            pending.clear();
        }
    };
    const auto ordinary = [&](char c) {
        // Dropping holds back characters only; a colour tag inside a dropped block still takes
        // effect.
        if (!dropping)
            pending += c;
    };

    while (pos < n) {
        // A run of 2500 characters becomes texts of 999, 999 and 502.
        if (pending.size() >= markup_piece_limit) {
            ft.add_text(pending.substr(0, markup_piece_limit));
            pending.erase(0, markup_piece_limit);
            continue;
        }
        const char c = markup[pos];
        // The shortest tag needs a character and a '>' after the '<'; with less behind it, the '<'
        // is plain text.
        if (c != '<' || n - pos - 1 < 2) {
            ordinary(c);
            ++pos;
            continue;
        }
        // A doubled sign is the escape for a literal one: "a<<b" gives "a<b".
        if (markup[pos + 1] == '<') {
            ordinary('<');
            pos += 2;
            continue;
        }
        const std::size_t close = markup.find('>', pos + 1);
        if (close == std::string::npos) {
            ordinary(c);
            ++pos;
            continue;
        }
        std::string tag = markup.substr(pos + 1, close - pos - 1);
        // Here only the '<' is output and the rest is read as plain text. Ruling out "/" also
        // guarantees that tag[0] exists once the slash is erased below.
        if (tag.empty() || tag == "/") {
            ordinary(c);
            ++pos;
            continue;
        }
        pos = close + 1;
        const bool closing = tag[0] == '/';
        if (closing)
            tag.erase(0, 1);
        // Blocks do not nest: the first "<?>" ends dropping, however many were opened. Without a
        // filter no block is dropped.
        if (tag[0] == '?') {
            if (tag.size() == 1)
                dropping = false;
            else if (tag_filter && !tag_filter(tag.substr(1)))
                dropping = true;
            continue;
        }
        // Colours do not nest either: in "<h>a<w>b</w>c" the c is light grey, not yellow.
        const int colour = closing ? formatted_default_colour : markup_tag_colour(tag);
        flush_pending();
        tag_colour = colour;
        ft.set_colour(colour);
    }
    flush_pending();
    // Text whose last tag already returned to light grey, or that has no tags, gets no extra
    // operation.
    if (reset_colour_at_end && tag_colour != formatted_default_colour)
        ft.set_colour(formatted_default_colour);
    return ft;
}

formatted_text formatted_text::from_markup_lines(const std::string& markup, bool reset_colour_at_end,
                                                 markup_tag_filter tag_filter) {
    formatted_text ft;
    const std::vector<std::string> lines = split_string("\n", markup, false, true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // Two moves, because a single one is either absolute or relative in both directions:
            // first to column 1, then one row down.
            ft.move_cursor_to(1, -1);
            ft.move_cursor_relative(0, 1);
        }
        // Parsing starts afresh here, so a dropped block ends with its line.
        ft += from_markup(lines[i], reset_colour_at_end, tag_filter);
    }
    return ft;
}
