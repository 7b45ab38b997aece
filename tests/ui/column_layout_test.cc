/*
 * Adds tagged text to a column layout and compares the merged lines with plain strings. Text added
 * to one column stacks downwards, and lines of equal height are joined from left to right with
 * padding up to the next column's start.
 */
#include "ui/column_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> plain_lines(const column_layout& layout) {
    std::vector<std::string> out;
    for (const formatted_text& line : layout.formatted_lines())
        out.push_back(line.plain_text());
    return out;
}

}  // namespace

TEST(column_layout, columns_sit_side_by_side_from_their_start_columns) {
    column_layout layout(2, 40);
    layout.add_formatted(0, "ten chars.\nshort", false);
    layout.add_formatted(1, "<h>right</h>\nsecond\nthird", false);
    const std::vector<std::string> lines = plain_lines(layout);
    ASSERT_EQ(lines.size(), 3u);
    // Start columns count from 1, so column 40 is index 39: ten characters need 29 spaces, and the
    // five of "short" need 34.
    EXPECT_EQ(lines[0], "ten chars." + std::string(29, ' ') + "right");
    EXPECT_EQ(lines[0].find("right"), 39u);  // screen column 40
    EXPECT_EQ(lines[1], "short" + std::string(34, ' ') + "second");
    EXPECT_EQ(lines[2], std::string(39, ' ') + "third");
    // The colour tags stay with their column.
    EXPECT_EQ(layout.formatted_lines()[0].current_colour(), 7);
}

TEST(column_layout, a_line_longer_than_the_gap_is_followed_directly) {
    column_layout layout(2, 5);
    layout.add_formatted(0, "abcdefgh", false);
    layout.add_formatted(1, "XY", false);
    EXPECT_EQ(plain_lines(layout), (std::vector<std::string>{"abcdefghXY"}));

    // A margin replaces the start column.
    column_layout margins(1);
    // A margin of 4 gives three spaces, as it also counts from 1.
    margins.add_formatted(0, "in", false, true, nullptr, 4);
    EXPECT_EQ(plain_lines(margins), (std::vector<std::string>{"   in"}));
}

TEST(column_layout, separators_empty_lines_and_page_tops) {
    column_layout layout(1);
    layout.add_formatted(0, "a", true);  // nothing above it: no separator
    layout.add_formatted(0, "b\n\n\n", true);
    layout.add_formatted(0, "\n\n", true);  // only line breaks: nothing at all
    layout.add_formatted(0, "c", false);
    EXPECT_EQ(plain_lines(layout), (std::vector<std::string>{"a", "", "b", "c"}));

    column_layout paged(1);
    // With two lines to a page, "a" and "b" fill the first and "c" opens the second. "d" follows
    // "c" on that page and so gets its separator.
    paged.set_page_height(2);
    paged.add_formatted(0, "a\nb", false);
    paged.add_formatted(0, "c", true);  // starts a page: no separator
    paged.add_formatted(0, "d", true);
    EXPECT_EQ(plain_lines(paged), (std::vector<std::string>{"a", "b", "c", "", "d"}));

    column_layout unknown(1);
    // A layout of one column has just index 0, so text for index 3 is dropped.
    unknown.add_formatted(3, "lost", false);
    EXPECT_TRUE(unknown.formatted_lines().empty());
}
