/*
 * Writes a "$"-marked text to the console row by row and formats signed numbers for such texts.
 * print_description repeatedly cuts one piece from pos, at a mark, at a blank or at the full
 * width, and moves pos past it.
 */
#include "describe/description_printer.h"

#include <algorithm>

#include "ui/console/console.h"

namespace {

constexpr int light_grey = 7;

// The end of the piece starting at pos when a mark ends it within the width.
bool mark_within(const std::string& text, char mark, std::string::size_type pos, std::string::size_type width,
                 std::string::size_type& end) {
    end = text.find(mark, pos);
    return end != std::string::npos && end < pos + width;
}

}  // namespace

void print_description(const std::string& text) {
    // At least 1, so that pos advances on each pass even on a very narrow console.
    const std::string::size_type width = static_cast<std::string::size_type>(std::max(console_columns() - 1, 1));
    console_set_colour(light_grey);
    std::string::size_type pos = 0;
    while (pos < text.size()) {
        if (pos != 0)
            console_goto(1, console_cursor_y() + 1);
        std::string::size_type end = 0;
        if (mark_within(text, '$', pos, width, end) || mark_within(text, '\n', pos, width, end)) {
            console_write_string(text.substr(pos, end - pos));
            pos = end + 1;
            continue;
        }
        if (pos + width >= text.size()) {
            console_write_string(text.substr(pos));
            return;
        }
        // The search includes the character just past the width, so a line that fills the row
        // exactly stays whole. A blank before pos belongs to a row already written and does not
        // count.
        const std::string::size_type blank = text.rfind(' ', pos + width);
        if (blank != std::string::npos && blank >= pos && blank != 0) {
            console_write_string(text.substr(pos, blank - pos));
            pos = blank + 1;
        } else {
            console_write_string(text.substr(pos, width));
            pos += width;
        }
    }
}

// Zero counts as plussed and gives "+0"; a negative value brings its own sign.
void append_value(std::string& text, int value, bool plussed) {
    if (plussed && value >= 0)
        text += "+";
    text += std::to_string(value);
}
