/*
 * Runs the lake, river, pool and ellipse painters on a level filled with 67, the value taken as
 * floor here, and compares the cells before and after. Each test seeds the generator before
 * painting, so its shapes repeat from run to run. The checks come in pairs: cells that must stay
 * dry are compared one by one, and a count of painted cells shows that the painter did something
 * at all.
 */
#include "levelgen/liquid_features.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/player.h"

namespace {

class liquid_features : public clean_globals {
protected:
    // The monster and item grids are set to their empty values because a river or pool leaves an
    // occupied cell alone. A stray entry would change what gets painted.
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(dungeon_feature_type{67});
        current_level.monster_grid.init(NO_MONSTER);
        current_level.item_grid.init(NO_ITEM);
    }
    static int at(int x, int y) { return current_level.feature_grid[x][y]; }
};

}  // namespace

TEST_F(liquid_features, a_lake_blob_needs_a_box_of_five_or_more) {
    seed_rng(1);
    // Each of these two boxes spans only 4 in one direction, from 20 to 24, so it is refused
    // however long the other side is.
    lake_blob(62, 20, 20, 24, 40);
    lake_blob(62, 20, 20, 40, 24);
    EXPECT_EQ(count_features(62), 0);
    lake_blob(62, 20, 20, 30, 30);
    EXPECT_GT(count_features(62), 0);
    // Only the inside of the box, and only floor.
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (at(x, y) == 62) {
                // The edges themselves stay dry, and so does the last line before the far edge: a
                // box from 20 to 30 may be painted from 21 to 28.
                EXPECT_TRUE(x >= 21 && x <= 28 && y >= 21 && y <= 28) << coord_def(x, y);
            }
}

TEST_F(liquid_features, lakes_go_only_where_every_cell_is_floor) {
    // Everything is solid except a block of 50 by 50 cells, so a lake that spilled over its rim
    // would show up outside 10 to 59.
    current_level.feature_grid.init(dungeon_feature_type{1});
    for (int x = 10; x < 60; ++x)
        for (int y = 10; y < 60; ++y)
            current_level.feature_grid[x][y] = dungeon_feature_type{67};
    seed_rng(4);
    place_lakes(62);
    EXPECT_GT(count_features(62), 0);
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (at(x, y) == 62) {
                ASSERT_TRUE(x >= 10 && x < 60 && y >= 10 && y < 60) << coord_def(x, y);
            }
}

TEST_F(liquid_features, rivers_and_pools_never_cover_stairs_gates_monsters_or_items) {
    // Every third cell holds something that must stay dry.
    const int kept[] = {70, 80, 82, 120, 161};
    // n runs on across columns, and every third cell gets one of seven contents in turn. For
    // example, n = 12 gives kind 4, the feature 161; n = 15 gives a monster, n = 18 an item, and n
    // = 21 starts again with 70.
    int n = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y, ++n) {
            if (n % 3 != 0)
                continue;
            const int kind = (n / 3) % 7;
            if (kind < 5)
                current_level.feature_grid[x][y] = dungeon_feature_type{kept[kind]};
            else if (kind == 5)
                current_level.monster_grid[x][y] = 3;
            else
                current_level.item_grid[x][y] = 7;
        }
    const auto before = current_level.feature_grid;
    // The passes pile up on one level, so later rivers and pools also cross ground that earlier
    // ones have flooded.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        seed_rng(seed);
        hex_river(62);
        wide_pool(61);
    }
    int flooded = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            // A cell is protected by its feature or by what stands on it. The second case matters
            // because monsters and items lie on plain 67, which would otherwise be flooded.
            if (before[x][y] != 67 || current_level.monster_grid[x][y] != NO_MONSTER ||
                current_level.item_grid[x][y] != NO_ITEM) {
                ASSERT_EQ(at(x, y), before[x][y]) << coord_def(x, y);
            }
            flooded += at(x, y) != before[x][y];
        }
    // Without a lower limit the test would also pass if nothing were painted.
    EXPECT_GT(flooded, 100);
}

TEST_F(liquid_features, a_river_stays_inside_the_hexagon_and_the_crypt_has_none) {
    seed_rng(2);
    hex_river(62);
    int water = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (at(x, y) != 67) {
                ++water;
                ASSERT_TRUE(in_map_hexagon(hex_pos(x, y), 6, 0)) << coord_def(x, y);
            }
    EXPECT_GT(water, 150);
    current_level.feature_grid.init(dungeon_feature_type{67});
    // The branch alone turns both painters off: the level has just been refilled, and afterwards
    // every cell must still be 67.
    you.branch = 12;
    hex_river(62);
    wide_pool(62);
    EXPECT_EQ(count_features(67), hex_array_size * hex_array_size);
}

TEST_F(liquid_features, a_ragged_ellipse_covers_its_middle_and_keeps_its_margin) {
    seed_rng(3);
    // A reach of 12 about x = 10 runs to -2, past the edge of the level. So x = 3 lies within the
    // ellipse but under the margin of 4, while y = 43 is 7 from the centre and beyond the reach of
    // 6.
    EXPECT_FALSE(ragged_ellipse(10, 50, 12, 6, 62, 4));
    EXPECT_EQ(at(10, 50), 62);
    EXPECT_EQ(at(3, 50), 67);   // inside the margin
    EXPECT_EQ(at(10, 43), 67);  // beyond the ellipse
    EXPECT_GT(count_features(62), 100);
}
