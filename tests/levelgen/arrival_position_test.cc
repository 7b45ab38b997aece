/*
 * Checks which cell is chosen for an arrival by hatch, at a marked feature, at stairs, or on a
 * level that lacks the wanted feature. A test places features on a grid of 1s, sets the player's
 * position and calls find_arrival_position, whose flag asks for the nearest staircase when true
 * and a random one when false. The cell (0, 0) stands for nothing found. Steps within a test build
 * on each other, since the grid and the markers keep what earlier steps placed.
 */
#include "levelgen/arrival_position.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "leveldesign/plain_map_markers.h"
#include "levelgen/builder_state.h"
#include "world/player.h"

namespace {

class arrival : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(dungeon_feature_type{1});
    }
    static void set(int x, int y, int f) { current_level.feature_grid[x][y] = dungeon_feature_type{f}; }
    static void mark(int x, int y, int f) {
        current_level.markers.add(new map_feature_marker(coord_def(x, y), dungeon_feature_type{f}));
    }
};

}  // namespace

TEST_F(arrival, a_hatch_lands_on_the_reachable_floor_nearest_the_player) {
    draw_level(fixture_file_rows("hatch_arrival.txt"), 30, 30);
    you.grid_pos = coord_def(36, 31);
    EXPECT_EQ(hatch_arrival_cell(), coord_def(33, 31));
    EXPECT_EQ(find_arrival_position(89, true), coord_def(33, 31));
    EXPECT_EQ(find_arrival_position(85, false), coord_def(33, 31));
}

TEST_F(arrival, a_hatch_with_no_reachable_floor_looks_for_the_hatch_itself) {
    set(40, 40, 82);  // stairs walled in
    set(60, 60, 85);
    set(70, 70, 67);
    you.grid_pos = coord_def(70, 70);
    // The stairs at (40, 40) have no way out, so the player's own floor at (70, 70) is not
    // reachable from them and does not count. The search then turns to the cell that holds 85.
    EXPECT_EQ(hatch_arrival_cell(), coord_def(0, 0));
    EXPECT_EQ(find_arrival_position(85, true), coord_def(60, 60));
}

TEST_F(arrival, markers_place_arches_labyrinth_entrances_and_branch_exits) {
    you.grid_pos = coord_def(50, 50);
    set(20, 20, 98);
    set(22, 22, 98);
    mark(10, 10, 67);
    mark(22, 22, 98);
    // The marker at (10, 10) is for 67 and is passed over; the arch at (20, 20) has no marker and
    // loses to the marked one.
    EXPECT_EQ(find_feature_marker(98), coord_def(22, 22));
    EXPECT_EQ(find_arrival_position(98, false), coord_def(22, 22));
    set(22, 22, 67);  // the arch is gone: the general search finds the other one
    EXPECT_EQ(find_arrival_position(98, true), coord_def(20, 20));

    // Without its marker the labyrinth entrance means any floor.
    set(30, 31, 81);
    EXPECT_EQ(find_labyrinth_marker(), coord_def(0, 0));
    // The former arch at (22, 22) is now the one cell holding 67, so the answer does not depend on
    // distance.
    EXPECT_EQ(find_arrival_position(81, true), coord_def(22, 22));
    mark(30, 31, 81);
    EXPECT_EQ(find_arrival_position(81, true), coord_def(30, 31));

    you.branch = BRANCH_LAIR;
    const int exit = branches[BRANCH_LAIR].exit_stairs;
    set(60, 61, exit);
    set(62, 62, exit);
    mark(62, 62, 86);
    // The exit at (60, 61) is nearer to the player, yet the marked one wins.
    EXPECT_EQ(find_arrival_position(exit, true), coord_def(62, 62));
}

TEST_F(arrival, the_nearest_stairs_win_and_ties_go_to_the_column_met_first) {
    you.grid_pos = coord_def(50, 50);
    set(49, 50, 82);
    set(51, 50, 82);
    set(50, 60, 82);
    // Both neighbours are one step away; the higher column takes the tie, and the lower one is
    // chosen once its rival is gone.
    EXPECT_EQ(find_arrival_position(82, true), coord_def(51, 50));
    set(51, 50, 1);
    EXPECT_EQ(find_arrival_position(82, true), coord_def(49, 50));

    // No stairs of the kind: another staircase of the same direction.
    EXPECT_EQ(find_arrival_position(84, true), coord_def(49, 50));
    set(80, 80, 88);
    // The 82 at (49, 50) is far nearer, but it leads the other way, so the 88 stands in for the
    // missing 87.
    EXPECT_EQ(find_arrival_position(87, true), coord_def(80, 80));
}

TEST_F(arrival, uniform_choice_and_the_last_resort) {
    you.grid_pos = coord_def(50, 50);
    set(20, 20, 82);
    set(90, 90, 82);
    int first = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seed_rng(seed);
        const coord_def c = find_arrival_position(82, false);
        ASSERT_TRUE(c == coord_def(20, 20) || c == coord_def(90, 90)) << c;
        first += c == coord_def(20, 20);
    }
    // An even choice gives about 20 of 40. The wide limits show that both cells come up without
    // asking for an exact share.
    EXPECT_GT(first, 5);
    EXPECT_LT(first, 35);

    current_level.feature_grid.init(dungeon_feature_type{1});
    EXPECT_EQ(find_arrival_position(82, true), coord_def(0, 0));

    // Pass 3: any floor or feature above it, outside maps on special levels.
    set(30, 30, 67);
    set(31, 31, 200);
    level_build_mask[30][30] = BMASK_VAULT;
    you.level_type = LEVEL_PORTAL_VAULT;
    EXPECT_EQ(find_arrival_position(82, true), coord_def(31, 31));
}
