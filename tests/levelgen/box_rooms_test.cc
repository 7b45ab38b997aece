/*
 * Checks the builders of boxes, octagons, big rooms and pools by running them on a uniform grid
 * and then reading or counting feature numbers. Builders that draw random numbers are run over a
 * range of fixed seeds, so limits are tested on many layouts and a failure can be repeated. The
 * grid is filled afresh before a new layout, because the builders react to what already lies in
 * their way.
 */
#include "levelgen/box_rooms.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/level_fixture.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/grid_primitives.h"
#include "world/player.h"

namespace {

class box_rooms : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(dungeon_feature_type{1});
    }
    static int at(int x, int y) { return current_level.feature_grid[x][y]; }
    static void set(int x, int y, int f) { current_level.feature_grid[x][y] = dungeon_feature_type{f}; }
};

int doors_in_box(int x1, int x2, int y1, int y2) {
    int n = 0;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y)
            n += current_level.feature_grid[x][y] == 3;
    return n;
}

}  // namespace

TEST_F(box_rooms, door_states_read_the_walls_round_a_cell) {
    struct row {
        const char* name;
        std::vector<std::string> map;  // the cell under test is the middle of a 3 by 3 square
        int state;
        bool door_made;
    };
    const row rows[] = {
        {"in a wall line with floor above and below", {"...", "###", "..."}, 1, false},
        {"between walls left and right", {"#.#", "#.#", "#.#"}, 1, false},
        {"a wall end", {"...", "##.", "..."}, 0, false},
        {"walls all round", {"###", "###", "###"}, 0, false},
        {"beside a door framed by walls", {"##.", "+#.", "##."}, 2, true},
        {"beside an unframed door", {".#.", "+#.", ".#."}, 1, false},
        {"a wall corner", {"...", ".##", ".#."}, 0, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        draw_level(r.map, 30, 30);
        // The map's corner is at (30, 30), so (31, 31) is its middle. The state must be read
        // before the next check, because the call itself puts the door there: with + at (30, 31)
        // and walls above and below it, the state is 2 and the cell turns to 3.
        EXPECT_EQ(box_edge_door_state(31, 31), r.state);
        EXPECT_EQ(at(31, 31) == 3, r.door_made);
    }
}

TEST_F(box_rooms, a_box_with_a_long_perimeter_gets_no_doors_and_counts_none) {
    current_level.feature_grid.init(dungeon_feature_type{67});
    draw_box(5, 5, 60, 52, 0, 1, 0);
    set(4, 20, 3);  // a framed door outside the west wall would otherwise be counted
    set(4, 19, 1);
    set(4, 21, 1);
    // The two x values come first here and then the two y values, whereas draw_box above takes its
    // corners as pairs.
    EXPECT_EQ(add_box_doors(5, 60, 5, 52, 0), 0);
    EXPECT_EQ(add_box_doors(5, 60, 5, 52, 3), 0);
    EXPECT_EQ(doors_in_box(5, 60, 5, 52), 0);
}

TEST_F(box_rooms, walled_boxes_get_their_doors_and_small_ones_never_three) {
    struct row {
        int x2;
        int y2;
        int max_doors;
    };
    // The area is the product of the corner differences, (15 - 10) * (15 - 10) = 25, although the
    // box covers 6 by 6 cells with its walls.
    for (const row r : {row{15, 15, 2}, row{16, 16, 3}}) {  // areas 25 and 36
        SCOPED_TRACE(r.x2);
        // Keeps the largest number of doors over the seeds, to show that the limit is reached and
        // not merely respected.
        int seen_max = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            current_level.feature_grid.init(dungeon_feature_type{67});
            seed_rng(seed);
            walled_box_room(10, r.x2, 10, r.y2, 2);
            const int doors = doors_in_box(10, r.x2, 10, r.y2);
            EXPECT_GE(doors, 1);
            EXPECT_LE(doors, r.max_doors);
            seen_max = std::max(seen_max, doors);
            // Doors never sit on the box's corners.
            for (const coord_def c : {coord_def(10, 10), coord_def(r.x2, 10), coord_def(10, r.y2)})
                EXPECT_EQ(at(c.x, c.y), 2);
        }
        EXPECT_EQ(seen_max, r.max_doors);
    }
}

TEST_F(box_rooms, octagons_fill_rock_and_touch_floor_only_for_shallow_water) {
    struct row {
        int feature;
        int floor_becomes;
        int door_becomes;
    };
    // A fill of 65 replaces the floor cell as well, while the others leave it at 67. The door
    // turns to floor under 62, 65 and 67 but stays a door under 2.
    const row rows[] = {{62, 67, 67}, {65, 65, 67}, {67, 67, 67}, {2, 67, 3}};
    special_room box;
    box.x1 = 20;
    box.y1 = 20;
    box.x2 = 34;
    box.y2 = 32;
    for (const row& r : rows) {
        SCOPED_TRACE(r.feature);
        current_level.feature_grid.init(dungeon_feature_type{1});
        set(27, 26, 67);
        set(28, 26, 3);
        EXPECT_TRUE(octagon_fill(box, 4, r.feature));
        EXPECT_EQ(at(27, 26), r.floor_becomes);
        EXPECT_EQ(at(28, 26), r.door_becomes);
        EXPECT_EQ(at(25, 25), r.feature);
        EXPECT_EQ(at(20, 20), 1) << "a cut corner";
        EXPECT_EQ(at(34, 26), 1) << "the box's far column is outside";
    }
    set(30, 30, 105);
    const int rock = count_features(1);
    // The 105 at (30, 30) lies inside the box, and that one cell is enough to make the fill
    // refuse.
    EXPECT_FALSE(octagon_fill(box, 4, 62));
    EXPECT_EQ(count_features(1), rock);
}

TEST_F(box_rooms, big_rooms_and_pools_stay_in_their_boxes_and_respect_the_branch) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        current_level.feature_grid.init(dungeon_feature_type{1});
        seed_rng(seed);
        big_room_layout(15);
        EXPECT_GT(count_features(67) + count_features(62) + count_features(61), 0) << seed;
        // The rooms must keep to x 8 to 67 and y 8 to 56; outside that the grid must still be the
        // 1 it was filled with.
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (x < 8 || y < 8 || x > 67 || y > 56) {
                    ASSERT_EQ(at(x, y), 1) << coord_def(x, y);
                }
    }
    you.branch = 15;  // Dis has no pools
    seed_rng(1);
    current_level.feature_grid.init(dungeon_feature_type{1});
    octagon_pools(20);
    EXPECT_EQ(count_features(1), hex_array_size * hex_array_size);
    you.branch = 16;  // Gehenna's pools are lava
    for (unsigned seed = 1; seed <= 5; ++seed) {
        seed_rng(seed);
        current_level.feature_grid.init(dungeon_feature_type{1});
        octagon_pools(20);
        // The two counts add up to the whole grid, so no third feature was placed. The next check
        // is needed because a grid without a single pool would pass this one.
        EXPECT_EQ(count_features(1) + count_features(61), hex_array_size * hex_array_size);
        EXPECT_GT(count_features(61), 0);
    }
}
