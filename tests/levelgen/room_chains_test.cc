/*
 * Runs the cave digger and the room, chain and tunnel layouts on solid rock and checks the shape
 * of what they open. The builders write into the shared current_level, so a test that builds more
 * than once sets the grid back to feature 1 and seeds the generator again before each build.
 * Results are read back from that grid by counting features and connected open areas.
 */
#include "levelgen/room_chains.h"

#include <set>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "world/player.h"

namespace {

using room_chains = rock_level;

}  // namespace

TEST_F(room_chains, cave_stairs_pair_up_outside_the_slime_pits) {
    for (const int branch : {0, 7}) {
        SCOPED_TRACE(branch);
        you.branch = branch;
        for (unsigned seed = 1; seed <= 10; ++seed) {
            current_level.feature_grid.init(dungeon_feature_type{1});
            seed_rng(seed);
            dig_caves(false, 1, false);
            for (int f : {82, 83, 84, 86, 87, 88})
                EXPECT_EQ(count_features(f), 1) << f;
            // Outside branch 7 the first down and up staircase must be neighbours; in branch 7
            // they only have to be on different cells.
            const int apart = hex_pos(find_cell(82)).distance(hex_pos(find_cell(86)));
            if (branch == 7) {
                EXPECT_GT(apart, 0);
            } else {
                EXPECT_EQ(apart, 1);
            }
        }
    }
}

TEST_F(room_chains, bursts_open_only_next_to_openings) {
    // From one opening, every burst joins what is open already: one area.
    current_level.feature_grid(level_centre) = dungeon_feature_type{67};
    seed_rng(6);
    dig_caves(true, 300, true);
    EXPECT_FALSE(level_veto);
    EXPECT_GT(count_features(67), 300);
    EXPECT_EQ(count_open_areas(), 1);
}

TEST_F(room_chains, a_room_chain_is_one_area_reaching_its_exit_and_never_entering_a_vault) {
    const hex_region vault = hex_region::hexagon(level_centre, 6);
    // The vault has radius 6, so a cell 7 steps east of its centre is the first one beyond its
    // rim.
    const hex_pos exit = level_centre + hex_dir_east * 7;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        current_level.feature_grid.init(dungeon_feature_type{1});
        level_build_mask.init(0);
        // The vault's cells stay rock and are only marked in the mask, so a cell dug by mistake
        // shows below as a value other than 1.
        for (const coord_def& local : vault)
            level_build_mask(vault.to_global(local)) = BMASK_VAULT;
        seed_rng(seed);
        rooms_and_paths_layout({vault}, {exit}, 20, 0);
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + render_level());
        EXPECT_FALSE(level_veto);
        for (const coord_def& local : vault)
            ASSERT_EQ(at(vault.to_global(local)), 1);
        EXPECT_EQ(at(exit), 67);
        EXPECT_EQ(count_open_areas(), 1);
    }
}

TEST_F(room_chains, kind_two_rooms_are_hexagons_of_radius_one_to_six) {
    // A single room of the kind on solid rock: a hexagon of 3r(r + 1) + 1 cells.
    std::set<int> sizes;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(seed);
        rooms_and_paths_layout({}, {}, 1, 2);
        const int cells = count_features(67);
        bool hexagonal = false;
        // Radius 1 gives 7 cells, radius 2 gives 19 and radius 6 gives 127; a clipped room would
        // match none of the sizes.
        for (int r = 1; r <= 6; ++r)
            hexagonal = hexagonal || cells == 3 * r * (r + 1) + 1;
        EXPECT_TRUE(hexagonal) << cells;
        sizes.insert(cells);
    }
    // Six sizes are possible, and a builder stuck on a few radii would not reach four of them.
    EXPECT_GE(sizes.size(), 4u);
}

TEST_F(room_chains, random_rooms_and_tunnels_report_a_built_layout) {
    seed_rng(8);
    EXPECT_EQ(random_rooms_layout(), 2);
    EXPECT_GT(count_features(67), 100);
    // Back to rock, so that the floor counted next is the tunnels' own and not left over from the
    // rooms.
    current_level.feature_grid.init(dungeon_feature_type{1});
    seed_rng(8);
    EXPECT_EQ(tunnel_layout(), 2);
    EXPECT_GT(count_features(67), 20);
    EXPECT_FALSE(level_veto);
}
