// The spreading walker: a patch of about count open cells grown outward from one cell.
#include "magic/area_spreading.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../support/cloud_level.h"
#include "world/cloud.h"
#include "world/level_state.h"

namespace {

constexpr int rock_wall = 1;

// One call of a callback with its arguments as received, kept in the order of the walk.
struct call {
    int x;
    int y;
    int power;
    int extra1;
    int extra2;
};
// What the callbacks of the running test were called on.
std::vector<call> calls;

// Leaves the cell open, so the walk may come back to it.
int record(int x, int y, int power, int extra1, int extra2) {
    // The callbacks are plain functions with no object of their own to write to, so they share the
    // file's list, which SetUp empties before each test.
    calls.push_back({x, y, power, extra1, extra2});
    return 1;
}

// Closes the cell behind it, as a placed cloud does.
int record_and_cloud(int x, int y, int power, int extra1, int extra2) {
    // A cell with a cloud is no longer open, so the walk cannot call this on the same cell twice.
    // The tests that compare calls with distinct cells depend on that.
    record(x, y, power, extra1, extra2);
    place_cloud(CLOUD_FLAME, x, y, 5, 0);
    return 1;
}

class area_spreading : public cloud_level {
protected:
    void SetUp() override {
        cloud_level::SetUp();
        calls.clear();
    }

    // The set drops repeated visits, so comparing its size with that of calls shows whether a cell
    // was called more than once.
    static std::set<coord_def> cells_called() {
        std::set<coord_def> cells;
        for (const call& c : calls)
            cells.insert(coord_def(c.x, c.y));
        return cells;
    }

    // Fills the whole level, so a test opens its few floor cells after this call, not before.
    static void rock_everywhere() {
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(rock_wall));
    }
};

// One cell is accepted and four are refused: rock, a cloud and two positions outside the arrays.
// The single recorded call shows that the callback is not even run for a refused cell.
TEST_F(area_spreading, an_open_square_is_floor_without_a_cloud_inside_the_arrays) {
    EXPECT_TRUE(apply_to_open_square(record, coord_def(30, 30), 7, 1, 2));
    set_feature(31, 30, rock_wall);
    EXPECT_FALSE(apply_to_open_square(record, coord_def(31, 30), 7, 1, 2));
    create_cloud(0, CLOUD_THIN_MIST, 32, 30, 10, 2);
    EXPECT_FALSE(apply_to_open_square(record, coord_def(32, 30), 7, 1, 2));
    EXPECT_FALSE(apply_to_open_square(record, coord_def(-1, 30), 7, 1, 2));
    EXPECT_FALSE(apply_to_open_square(record, coord_def(30, 112), 7, 1, 2));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].x, 30);
    EXPECT_EQ(calls[0].power, 7);
    EXPECT_EQ(calls[0].extra1, 1);
    EXPECT_EQ(calls[0].extra2, 2);
}

// The start cell counts towards the total, so a count of one is used up there.
TEST_F(area_spreading, count_one_on_an_open_cell_touches_only_that_cell) {
    apply_spreading_from(record_and_cloud, coord_def(40, 40), 5, 1, 0, 0);
    EXPECT_EQ(cells_called(), (std::set<coord_def>{coord_def(40, 40)}));
}

// Two walks run one after the other, a count of 0 on open floor and a count of 6 with no open
// cell, and neither may reach the callback.
TEST_F(area_spreading, nothing_happens_inside_solid_rock_or_for_no_count) {
    apply_spreading_from(record_and_cloud, coord_def(40, 40), 5, 0, 0, 0);
    rock_everywhere();
    apply_spreading_from(record_and_cloud, coord_def(40, 40), 5, 6, 0, 0);
    EXPECT_TRUE(calls.empty());
}

// The walk goes on from a closed start to its neighbours.
TEST_F(area_spreading, a_wall_start_spreads_to_its_open_neighbours) {
    rock_everywhere();
    const coord_def wall(40, 40);
    const coord_def open = (hex_pos(wall) + hex_dir_east).cell;
    set_feature(open.x, open.y, floor_feature);
    // The closed start does not use up the count of 1, which goes to the only open neighbour
    // instead.
    apply_spreading_from(record_and_cloud, wall, 5, 1, 0, 0);
    EXPECT_EQ(cells_called(), (std::set<coord_def>{open}));
}

// The counts go round the edges of the hex rings: 7 is the start with its six neighbours, and 8 is
// the first count that has to reach beyond them.
TEST_F(area_spreading, open_ground_takes_exactly_count_cells_in_one_connected_patch) {
    for (const int count : {2, 7, 8, 12, 30}) {
        SCOPED_TRACE(count);
        // Clouds of the previous count would keep cells closed around the same start, and its
        // calls would be added to the new ones.
        clear_all_clouds();
        calls.clear();
        const coord_def start(55, 55);
        apply_spreading_from(record_and_cloud, start, 9, count, 4, 2);
        const std::set<coord_def> cells = cells_called();
        // Both sizes must equal the count: the first shows that the walk did not stop early, the
        // second that it took no cell twice.
        EXPECT_EQ(calls.size(), static_cast<size_t>(count));
        EXPECT_EQ(cells.size(), static_cast<size_t>(count));
        EXPECT_TRUE(cells.contains(start));
        // Every cell but the start touches another cell of the patch.
        for (const coord_def& cell : cells) {
            if (cell == start)
                continue;
            bool touches = false;
            // The cell itself is among the others, but its distance is 0 and does not count as
            // touching.
            for (const coord_def& other : cells)
                touches = touches || hex_distance(cell, other) == 1;
            EXPECT_TRUE(touches);
        }
    }
}

// The count is one of calls, not of distinct cells: record closes nothing, so some of the 20 calls
// may fall on the same cell.
TEST_F(area_spreading, a_callback_that_leaves_cells_open_is_still_called_count_times) {
    apply_spreading_from(record, coord_def(55, 55), 9, 20, 0, 0);
    EXPECT_EQ(calls.size(), 20u);
}

TEST_F(area_spreading, a_small_room_caps_the_patch_and_the_walk_stays_inside_the_arrays) {
    rock_everywhere();
    const coord_def centre(30, 30);
    set_feature(centre.x, centre.y, floor_feature);
    // The six rotations of east open every neighbour of the centre, which makes a room of seven
    // cells. A count of 40 must therefore end at 7 and not loop in search of more.
    for (int i = 0; i < 6; ++i) {
        const coord_def cell = (hex_pos(centre) + hex_dir_east.rotated(i)).cell;
        set_feature(cell.x, cell.y, floor_feature);
    }
    apply_spreading_from(record_and_cloud, centre, 9, 40, 0, 0);
    EXPECT_EQ(cells_called().size(), 7u);

    // The second half starts in the corner of an open level, where some neighbours lie outside the
    // arrays. The exact number of calls is left open; each call made has to be inside.
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(floor_feature));
    clear_all_clouds();
    calls.clear();
    apply_spreading_from(record_and_cloud, coord_def(0, 0), 9, 25, 0, 0);
    EXPECT_FALSE(calls.empty());
    for (const call& c : calls)
        EXPECT_TRUE(inside_array_margin(c.x, c.y, 0));
}

}  // namespace
