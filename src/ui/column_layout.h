// Lays colour-tagged texts side by side in columns, building the lines of a text screen.
#pragma once

#include <string>
#include <vector>

#include "ui/formatted_text.h"

class column_layout {
public:
    struct column {
        int start_x = 1;     // 1-based screen column
        int lines_used = 0;  // result lines the column fills so far
    };

    // Columns after the first start at the given screen columns, in order; a column
    // without a start column starts at 1.
    template <typename... Starts>
    explicit column_layout(int count, Starts... starts)
        : column_layout(count, std::vector<int>{static_cast<int>(starts)...}) {}
    column_layout(int count, const std::vector<int>& later_starts);

    // With a page height, a text that begins a page gets no blank separator line.
    void set_page_height(int height) { page_height = height; }

    // Adds a text under what the column holds; separate puts a blank line before it.
    // margin -1 starts it at the column's start column. A column that does not exist
    // takes nothing.
    void add_formatted(int column_index, const std::string& text, bool separate, bool reset_colour = true,
                       markup_tag_filter tag_filter = nullptr, int margin = -1);

    std::vector<formatted_text> formatted_lines() const { return lines; }

private:
    int column_count;
    int page_height = 0;
    std::vector<column> columns;
    std::vector<formatted_text> lines;
};
