/*
 * Checks the scripted console on three points: which cells a scroll moves and fills, what a resize
 * keeps and reports, and that reading an empty script throws instead of waiting.
 */
#include "platform/headless_host.h"

#include <gtest/gtest.h>

namespace {

TEST(headless_host, scrolling_moves_cells_and_fills_what_they_left) {
    headless_host host(4, 3);
    const console_cell rows[] = {{'a', 1}, {'b', 1}, {'c', 1}, {'d', 1},
                                 {'e', 2}, {'f', 2}, {'g', 2}, {'h', 2},
                                 {'i', 3}, {'j', 3}, {'k', 3}, {'l', 3}};
    host.write_cells(0, 0, 4, 3, rows);
    // The block at columns 1 to 3 of rows 1 and 2 lands one row higher, so "fgh" overwrites "bcd"
    // and the vacated "jkl" cells take the fill. Column 0 lies outside it and stays.
    host.scroll_rect(1, 1, 3, 2, 1, 0, console_cell{'.', 7});
    EXPECT_EQ(host.row_text(0), "afgh");
    EXPECT_EQ(host.row_text(1), "ejkl");
    EXPECT_EQ(host.row_text(2), "i...");
    EXPECT_EQ(host.cell(1, 2).attribute, 7);
    // The 12 are the 4 by 3 cells of write_cells; scrolling adds nothing to the count.
    EXPECT_EQ(host.cells_written(), 12);
}

TEST(headless_host, a_resize_keeps_what_fits_and_queues_a_size_record) {
    headless_host host(4, 2);
    const console_cell cells[] = {{'x', 7}, {'y', 7}};
    host.write_cells(2, 1, 2, 1, cells);
    host.resize(3, 4);
    // With three columns left, the x at column 2 survives and the y at column 3 is cut off.
    EXPECT_EQ(host.row_text(1), "  x");
    EXPECT_EQ(host.row_text(3), "   ");
    input_record r;
    ASSERT_TRUE(host.read_input(r));
    EXPECT_EQ(r.kind, input_kind::window_size);
    EXPECT_EQ(r.size.columns, 3);
    EXPECT_EQ(r.size.rows, 4);
}

TEST(headless_host, an_empty_script_ends_a_blocking_read) {
    headless_host host;
    input_record r;
    EXPECT_THROW(host.read_input(r), headless_input_exhausted);
    char line[8];
    EXPECT_THROW(host.read_line(line, sizeof line), headless_input_exhausted);
}

}  // namespace
