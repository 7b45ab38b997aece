// The bazaar's fix-ups and the shop pass: stairs to portal exits and arches, special floor round shops, shop counts by level.
#include "levelgen/special_levels.h"

#include <gtest/gtest.h>

#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "leveldesign/plain_map_markers.h"

namespace {

using special_levels = fresh_level_test;

// Counts the records rather than the entrances on the map, so that the two can be compared.
int shops_in_use() {
    int n = 0;
    for (const shop_record& shop : current_level.shops)
        n += shop.type != SHOP_NONE;
    return n;
}

TEST_F(special_levels, bazaar_stairs_become_exits_or_arches_and_shops_get_special_floor) {
    // Column and row are added to the corner 40, 40: the down staircase lands on 41, 41, the up
    // staircase on 41, 42 and the hatch on 41, 44.
    draw_level(fixture_rows("...\n.>.\n.<.\n...\n#H#"), 40, 40);
    // A lone shop with floor one and two steps away; only the nearer cell may change.
    current_level.feature_grid[60][60] = dungeon_feature_type{80};
    current_level.feature_grid[61][60] = dungeon_feature_type{67};
    current_level.feature_grid[62][60] = dungeon_feature_type{67};
    fix_bazaar_features();
    EXPECT_EQ(current_level.feature_grid[41][41], 161);  // down: the portal's exit
    EXPECT_EQ(current_level.feature_grid[41][44], 161);  // the down hatch too
    EXPECT_EQ(current_level.feature_grid[41][42], 98);   // up: an arch with its marker
    ASSERT_NE(current_level.markers.find(coord_def(41, 42), MAT_FEATURE), nullptr);
    // One arch, one marker: the two exits get none.
    EXPECT_EQ(current_level.markers.size(), 1);
    EXPECT_EQ(current_level.feature_grid[61][60], 68);
    EXPECT_EQ(current_level.feature_grid[62][60], 67) << "outside the 3 by 3 square";
    EXPECT_EQ(current_level.feature_grid[40][40], 67) << "no shop near";
}

TEST_F(special_levels, ordinary_shops_need_level_three_and_a_bazaar_gets_its_count) {
    current_level.feature_grid.init(dungeon_feature_type{67});
    for (int level = 0; level <= 2; ++level)
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // The level is not cleared between the 120 runs, so one shop from any of them would
            // still show in the counts after the loop.
            seed_rng(seed);
            place_shops(level, 0);
        }
    EXPECT_EQ(shops_in_use(), 0);
    EXPECT_EQ(count_features(80), 0);

    seed_rng(5);
    // Level 1 is too shallow for ordinary shops, but an asked-for count of 6 is met all the same.
    place_shops(1, 6);
    EXPECT_EQ(shops_in_use(), 6);
    EXPECT_EQ(count_features(80), 6);
}

TEST_F(special_levels, shops_give_up_without_floor) {
    seed_rng(5);
    // Three shops are asked for where no floor exists, so the search has to end by itself.
    place_shops(4, 3);
    EXPECT_EQ(shops_in_use(), 0);
}

}  // namespace
