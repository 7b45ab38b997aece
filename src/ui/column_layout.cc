/*
 * Splits each text at newlines and appends the pieces to screen lines that all columns share. A
 * column's lines_used picks the line where its next text goes on, and spaces bring that line to
 * the start column first. Text is only added at a line's end, so columns that share lines are
 * filled from left to right.
 */
#include "ui/column_layout.h"

#include "core/string_util.h"

column_layout::column_layout(int count, const std::vector<int>& later_starts) : column_count(count) {
    for (int i = 0; i < count; ++i) {
        column c;
        if (i > 0 && static_cast<std::size_t>(i - 1) < later_starts.size())
            c.start_x = later_starts[static_cast<std::size_t>(i - 1)];
        columns.push_back(c);
    }
}

void column_layout::add_formatted(int column_index, const std::string& text, bool separate, bool reset_colour,
                                  markup_tag_filter tag_filter, int margin) {
    if (column_index < 0 || column_index >= column_count)
        return;
    column& col = columns[static_cast<std::size_t>(column_index)];

    const std::vector<std::string> pieces = split_string("\n", text, false, true);
    std::vector<formatted_text> added;
    if (separate && col.lines_used > 0 && !pieces.empty() &&
        (page_height == 0 || col.lines_used % page_height != 0))
        added.emplace_back();
    for (const std::string& piece : pieces)
        added.push_back(formatted_text::from_markup(piece, reset_colour, tag_filter));
    while (!added.empty() && added.back().length() == 0)
        added.pop_back();

    const int start = margin == -1 ? col.start_x : margin;
    const std::size_t first = static_cast<std::size_t>(col.lines_used);
    if (lines.size() < first + added.size())
        lines.resize(first + added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        formatted_text& line = lines[first + i];
        const int have = line.length();
        // With start 41 and a line of length 10, 41 - 1 - 10 = 30 spaces are added; a line already
        // that long gets the piece straight after its end.
        if (start > 1 && have < start - 1)
            line.add_printf("%-*s", start - 1 - have, "");
        line += added[i];
    }
    col.lines_used += static_cast<int>(added.size());
    while (!lines.empty() && lines.back().length() == 0)
        lines.pop_back();
}
