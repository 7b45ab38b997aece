/*
 * Checks that see_grid answers from the shared view_objects window, where a non-zero entry marks a
 * seen cell.
 */
#include "world/sight.h"

#include <gtest/gtest.h>

#include "world/level_state.h"

TEST(sight, seen_cells_come_from_the_sight_window) {
    current_level.view_objects.init(0);
    const hex_pos viewer = level_centre;
    const hex_pos near = viewer + hex_dir_east * 2;
    const hex_pos far = viewer + hex_dir_east * 9;
    const coord_def w = near.cell - viewer.cell;
    // The viewer sits at index (9, 9), so offsets are shifted by 9.
    current_level.view_objects[w.x + 9][w.y + 9] = 67;

    // The viewer's own cell counts as seen although its entry is 0.
    EXPECT_TRUE(see_grid(viewer.cell.x, viewer.cell.y, viewer));
    EXPECT_TRUE(see_grid(near.cell.x, near.cell.y, viewer));
    EXPECT_FALSE(see_grid((viewer - hex_dir_east).cell.x, (viewer - hex_dir_east).cell.y, viewer));
    // Beyond distance 8 nothing is seen, whatever the window holds.
    EXPECT_FALSE(see_grid(far.cell.x, far.cell.y, viewer));
    current_level.view_objects.init(0);
}
