// A patch of clouds spread from a point over the open cells round it.
#include "magic/cloud_spreading.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../support/cloud_level.h"
#include "world/cloud.h"
#include "world/level_state.h"

namespace {

constexpr int rock_wall = 1;

using cloud_spreading = cloud_level;

TEST_F(cloud_spreading, the_patch_covers_the_cells_with_the_type_owner_and_a_lifetime_by_power) {
    spread_cloud(CLOUD_POISON_GASES, 0, 50, 50, 20, 9);
    EXPECT_EQ(current_level.cloud_count, 9);
    ASSERT_NE(cloud_at(50, 50), nullptr);
    for (const cloud_record& cloud : current_level.cloud_table) {
        if (cloud.type == CLOUD_NONE)
            continue;
        EXPECT_EQ(cloud.type, CLOUD_POISON_GASES);
        EXPECT_EQ(cloud.owner, 0);
        // 3 turns and three rolls of 0 to 4 more.
        EXPECT_GE(cloud.decay, 30);
        // Ten to a turn: at least 3 turns is 30, and at most 3 + 3 x 4 = 15 turns is 150.
        EXPECT_LE(cloud.decay, 150);
        // The centre and its six neighbours make 7 cells, so a patch of 9 has to reach past the
        // first ring.
        EXPECT_LE(hex_distance(cloud.x, cloud.y, 50, 50), 3);
    }
    EXPECT_TRUE(cloud_table_is_consistent());
}

TEST_F(cloud_spreading, little_power_gives_three_turns) {
    spread_cloud(CLOUD_FREEZING_VAPOUR, 1, 50, 50, 3, 4);
    EXPECT_EQ(current_level.cloud_count, 4);
    for (const cloud_record& cloud : current_level.cloud_table) {
        if (cloud.type != CLOUD_NONE) {
            // Power 3 adds nothing to the basic 3 turns, so every cloud has exactly 30.
            EXPECT_EQ(cloud.decay, 30);
        }
    }
}

TEST_F(cloud_spreading, cells_with_a_cloud_or_a_wall_are_passed_over) {
    create_cloud(0, CLOUD_STEAM, 50, 50, 100, 2);
    // Walls take three of the six neighbours and steam holds the centre. The first ring has room
    // for 3 flames, so the 5 asked for must spread beyond it.
    for (int i = 0; i < 3; ++i) {
        const coord_def wall = (hex_pos(coord_def(50, 50)) + hex_dir_east.rotated(i)).cell;
        set_feature(wall.x, wall.y, rock_wall);
    }
    spread_cloud(CLOUD_FLAME, 0, 50, 50, 12, 5);
    EXPECT_EQ(cloud_at(50, 50)->type, CLOUD_STEAM);
    // Five new flames and the old steam. Cells passed over do not count towards the five.
    EXPECT_EQ(current_level.cloud_count, 6);
    for (const cloud_record& cloud : current_level.cloud_table) {
        if (cloud.type == CLOUD_FLAME) {
            EXPECT_NE(current_level.feature_grid[cloud.x][cloud.y], rock_wall);
        }
    }
}

TEST_F(cloud_spreading, a_patch_at_the_edge_of_the_arrays_stays_inside_them_and_ends) {
    struct row {
        int x, y, cells;
    };
    // Two corners, an edge and the middle. The 1000-cell rows ask for a very large patch, to show
    // that spreading ends.
    const row rows[] = {{0, 0, 40}, {111, 111, 40}, {0, 55, 1000}, {55, 55, 1000}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.x * 1000 + r.y);
        // Clears the last row's clouds, so that the count below belongs to this row alone.
        clear_all_clouds();
        spread_cloud(CLOUD_POISON_GASES, 0, r.x, r.y, 20, r.cells);
        EXPECT_GT(current_level.cloud_count, 0);
        EXPECT_LE(current_level.cloud_count, std::min(r.cells, MAX_CLOUDS));
        for (const cloud_record& cloud : current_level.cloud_table)
            if (cloud.type != CLOUD_NONE) {
                EXPECT_TRUE(inside_array_margin(cloud.x, cloud.y, 0));
            }
        EXPECT_TRUE(cloud_table_is_consistent());
    }
}

}  // namespace
