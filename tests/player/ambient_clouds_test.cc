// Smoke over lava and mist over swamp water, rising with the time of the player's actions.
#include "player/ambient_clouds.h"

#include <gtest/gtest.h>

#include "../support/cloud_level.h"
#include "leveldesign/dungeon_events.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int lava = 61;
constexpr int shallow_water = 65;

// Counts the turn events it hears and ignores other types, so a test can tell how often time was
// seen to pass.
struct turn_counter : dgn_event_listener {
    int turns = 0;
    void notify_dgn_event(const dgn_event& event) override { turns += event.type == DET_TURN_ELAPSED; }
};

class ambient_clouds : public cloud_level {
protected:
    // n cells of the feature in a row from (10, 10) on, listed.
    static void liquid_cells(int n, int feature) {
        // The list is built anew on each call, but cells from an earlier call keep their feature
        // in the grid.
        lava_water_cells.clear();
        for (int i = 0; i < n; ++i) {
            // Rows hold 90 cells and then wrap: cell 89 is (99, 10) and cell 90 is (10, 11).
            const coord_def cell(10 + i % 90, 10 + i / 90);
            set_feature(cell.x, cell.y, feature);
            lava_water_cells.push_back(cell);
        }
    }
};

TEST_F(ambient_clouds, lava_smokes_and_swamp_water_mists_for_their_own_lifetimes) {
    struct row {
        int feature;
        int type;
        int least;
        int most;
    };
    for (const row r : {row{lava, CLOUD_BLACK_SMOKE, 40, 80}, row{shallow_water, CLOUD_THIN_MIST, 20, 50}}) {
        SCOPED_TRACE(r.feature);
        // The lifetime is drawn at random, so each liquid is tried 20 times against its bounds,
        // both ends included.
        for (int i = 0; i < 20; ++i) {
            // A cell that already has a cloud gets no other, so the one from the previous pass has
            // to go first.
            clear_all_clouds();
            set_feature(30, 30, r.feature);
            place_ambient_cloud(coord_def(30, 30));
            const cloud_record* cloud = cloud_at(30, 30);
            // Stops the test here when there is no cloud, as the lines below read through the
            // pointer.
            ASSERT_NE(cloud, nullptr);
            EXPECT_EQ(cloud->type, r.type);
            EXPECT_EQ(cloud->owner, 2);
            EXPECT_GE(cloud->decay, r.least);
            EXPECT_LE(cloud->decay, r.most);
        }
    }
}

TEST_F(ambient_clouds, a_puff_needs_a_liquid_and_a_cell_without_a_cloud) {
    // The cell has not been made a liquid yet, so nothing may rise.
    place_ambient_cloud(coord_def(30, 30));
    EXPECT_EQ(current_level.cloud_count, 0);
    set_feature(30, 30, lava);
    create_cloud(0, CLOUD_FLAME, 30, 30, 5, 0);
    place_ambient_cloud(coord_def(30, 30));
    // The flame was there first and must stay; smoke neither replaces it nor joins it.
    EXPECT_EQ(cloud_at(30, 30)->type, CLOUD_FLAME);
    set_feature(1, 30, lava);
    place_ambient_cloud(coord_def(1, 30));
    // The one cloud is still the flame. The lava at column 1, near the edge of the map, gives
    // none.
    EXPECT_EQ(current_level.cloud_count, 1);
}

TEST_F(ambient_clouds, no_time_passing_does_nothing_and_time_fires_the_turn_event) {
    turn_counter counter;
    dungeon_events.register_listener(DET_TURN_ELAPSED, &counter);
    liquid_cells(10, lava);
    // With no time taken the call must do nothing at all. It is repeated 50 times because clouds
    // rise by chance, and a single call without one would prove little.
    you.time_taken = 0;
    for (int i = 0; i < 50; ++i)
        ambient_lava_water();
    EXPECT_EQ(counter.turns, 0);
    EXPECT_EQ(current_level.cloud_count, 0);
    you.time_taken = 10;
    ambient_lava_water();
    EXPECT_EQ(counter.turns, 1);
    // The counter is a local object while the dispatcher outlives this test, so it must be taken
    // off the list before it goes out of scope.
    dungeon_events.remove_listener(&counter);
}

TEST_F(ambient_clouds, clouds_rise_only_over_the_listed_cells) {
    liquid_cells(40, lava);
    // Were the map scanned instead of the list, this cell could smoke as well.
    set_feature(70, 70, lava);  // lava the list does not hold
    you.time_taken = 10;
    for (int i = 0; i < 30; ++i)
        ambient_lava_water();
    // Makes sure that the checks below have at least one cloud to look at.
    EXPECT_GT(current_level.cloud_count, 0);
    EXPECT_EQ(cloud_at(70, 70), nullptr);
    // The table keeps free slots too, marked CLOUD_NONE; these are skipped.
    for (const cloud_record& cloud : current_level.cloud_table)
        if (cloud.type != CLOUD_NONE) {
            EXPECT_EQ(cloud.type, CLOUD_BLACK_SMOKE);
            EXPECT_EQ(current_level.feature_grid[cloud.x][cloud.y], lava);
        }
}

// At 100 percent, fifty cells each roll and all smoke; from 51 on, as many picks are drawn
// with repeats, so some cells are picked twice and others never.
TEST_F(ambient_clouds, fifty_one_cells_are_sampled_instead_of_rolled_one_by_one) {
    // This much time raises the chance to the full 100 percent, so the first count is exact and
    // not a matter of luck.
    you.time_taken = 200;
    liquid_cells(50, lava);
    ambient_lava_water();
    EXPECT_EQ(current_level.cloud_count, 50);
    // Without this the 50 clouds of the first half would be counted in the second.
    clear_all_clouds();
    liquid_cells(51, lava);
    ambient_lava_water();
    EXPECT_GT(current_level.cloud_count, 0);
    // A count of 51 would need 51 random picks without a single repeat, which is too unlikely to
    // matter.
    EXPECT_LT(current_level.cloud_count, 51);
}

}  // namespace
