/*
 * Checks the fixed-size one- and two-dimensional arrays: filling, the ways to index them, copying,
 * and the range assertions of a debug build. Row indexing, a cell and a hexagon position must
 * reach the same element, so the tests write through one and read through another. The level grids
 * are made on the heap, since each holds 12544 ints.
 */
#include "core/fixed_array.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using level_grid = FixedArray<int, 112, 112>;

TEST(fixed_array, init_sets_every_element_of_a_level_grid) {
    auto grid = std::make_unique<level_grid>();
    grid->init(501);
    // Counting the matches gives one failure for a bad fill instead of up to 112 * 112 = 12544 of
    // them.
    int set = 0;
    for (int x = 0; x < 112; ++x)
        for (int y = 0; y < 112; ++y)
            set += (*grid)[x][y] == 501;
    EXPECT_EQ(set, 12544);
}

TEST(fixed_array, row_index_and_cell_reach_one_element_at_its_block_position) {
    auto grid = std::make_unique<level_grid>();
    grid->init(0);
    (*grid)[3][5] = 7;
    EXPECT_EQ((*grid)(coord_def(3, 5)), 7);
    EXPECT_EQ(&(*grid)(coord_def(3, 5)), &(*grid)[3][5]);
    // The rows lie one after another in a single block, so [3][5] is element 3 * 112 + 5 = 341.
    // Code that walks the grid by pointer depends on this order.
    const int* block = &(*grid)[0][0];
    EXPECT_EQ(&(*grid)[3][5] - block, 3 * 112 + 5);
    EXPECT_EQ(block[3 * 112 + 5], 7);
    // Not transposed: (5, 3) is a different element.
    EXPECT_EQ((*grid)(coord_def(5, 3)), 0);
}

TEST(fixed_array, hex_pos_reaches_its_stored_cell) {
    auto grid = std::make_unique<level_grid>();
    grid->init(0);
    (*grid)[10][20] = 42;
    const hex_pos p(coord_def(10, 20));
    EXPECT_EQ((*grid)(p), 42);
    const level_grid& view = *grid;
    EXPECT_EQ(&view(p), &view[10][20]);
    // A cube-built position reaches the cell computed from its cube.
    const hex_pos centre(0, 0, 0);
    (*grid)[55][55] = 9;
    EXPECT_EQ(view(centre), 9);
}

TEST(fixed_array, fill_constructor_sets_every_element) {
    const FixedArray1D<int, 6> spell_slots(250);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(spell_slots[i], 250) << i;
    const FixedArray1D<int, 30> props(0);
    for (int v : props)
        EXPECT_EQ(v, 0);
}

TEST(fixed_array, copies_are_independent_element_by_element) {
    // Strings own their storage, so a copy that took raw bytes instead of copying each element
    // would show up here.
    FixedArray<std::string, 3, 2> names;
    names.init("a");
    names[2][1] = "last";
    FixedArray<std::string, 3, 2> copy = names;
    copy[0][0] = "changed";
    EXPECT_EQ(names[0][0], "a");
    EXPECT_EQ(copy[2][1], "last");
    names = copy;
    EXPECT_EQ(names[0][0], "changed");

    FixedArray1D<int, 4> row(1);
    FixedArray1D<int, 4> row_copy = row;
    row_copy[3] = 5;
    EXPECT_EQ(row[3], 1);
}


#ifndef NDEBUG
// The test build stops at an index out of range instead of writing a neighbouring row or grid.
TEST(fixed_array_death, an_index_out_of_range_stops_the_test_build) {
    // In this style the child process runs the test binary afresh up to the death test, rather
    // than going on from a bare fork.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    auto grid = std::make_unique<level_grid>();
    grid->init(0);
    // The second argument is matched against the error output of the dying process, so it proves
    // which check fired. Column 112 of row 3 would otherwise land on [4][0], still inside the
    // block.
    EXPECT_DEATH((*grid)[3][112] = 1, "i < N");
    EXPECT_DEATH((*grid)[112][0] = 1, "x < X");
    EXPECT_DEATH((*grid)[-1][0] = 1, "x >= 0");
    // Row 0 is valid, so the failure has to come from the column check.
    EXPECT_DEATH((*grid)(coord_def(0, -1)) = 1, "i >= 0");
    const FixedArray1D<int, 6> slots(0);
    EXPECT_DEATH(static_cast<void>(slots[6]), "i < N");
}
#endif

} // namespace
