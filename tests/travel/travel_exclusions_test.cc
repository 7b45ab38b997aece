/*
 * Checks which cells an exclusion covers and how exclusions are set, resized and removed. Changes
 * go to the current level's list, and toggling also brings the level's record in the travel cache
 * up to date.
 */
#include "travel/travel_exclusions.h"

#include <gtest/gtest.h>

#include "travel/travel_cache.h"
#include "travel/level_identity.h"
#include "travel_level.h"

namespace {

using travel_exclusions = travel_level;

// Counts in a square reaching 15 cells each way from the centre, which leaves room around the
// largest disc asked for, radius 8.
int covered_cells(int radius) {
    const travel_exclusion e{coord_def(55, 55), radius};
    int count = 0;
    for (int x = 40; x <= 70; ++x)
        for (int y = 40; y <= 70; ++y)
            count += exclusion_covers(e, coord_def(x, y)) ? 1 : 0;
    return count;
}

// Discs on the array cells below radius² × 17 / 16: 1 cell; squared distance below 17; below 68.
TEST_F(travel_exclusions, discs_are_measured_on_the_array_cells) {
    // The bound is a whole number: 1 × 17 / 16 gives 1, so a neighbour at squared distance 1 is
    // already outside.
    EXPECT_EQ(covered_cells(1), 1);
    EXPECT_EQ(covered_cells(4), 49);
    EXPECT_EQ(covered_cells(8), 213);
    const travel_exclusion four{coord_def(55, 55), 4};
    // Four cells straight out is 16, below 17; one more to the side makes 16 + 1 = 17, which is
    // not.
    EXPECT_TRUE(exclusion_covers(four, coord_def(59, 55)));
    EXPECT_FALSE(exclusion_covers(four, coord_def(59, 56)));
}

TEST_F(travel_exclusions, toggling_twice_leaves_none_and_updates_the_record_each_time) {
    const coord_def cell = at(hex_dir_east * 3).cell;
    toggle_exclusion(cell);
    ASSERT_NE(find_exclusion(cell), nullptr);
    EXPECT_EQ(find_exclusion(cell)->radius, 8);
    // The same pointer is read after the second toggle, so the record has to be updated where it
    // stands.
    const level_travel_info* record = travel_cache.find_level_info(current_level_id());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->exclusions.size(), 1u);
    toggle_exclusion(cell);
    EXPECT_FALSE(is_exclusion_centre(cell));
    EXPECT_TRUE(record->exclusions.empty());
}

TEST_F(travel_exclusions, the_radius_cycles_eight_one_four_eight) {
    const coord_def cell = at(hex_dir_east).cell;
    toggle_exclusion(cell);
    std::vector<int> radii;
    // A new exclusion starts at 8, so three turns come back to the start.
    for (int i = 0; i < 3; ++i) {
        cycle_exclusion_radius(cell);
        radii.push_back(find_exclusion(cell)->radius);
    }
    EXPECT_EQ(radii, (std::vector<int>{1, 4, 8}));
}

TEST_F(travel_exclusions, edges_unknown_terrain_and_the_labyrinth_refuse_exclusions) {
    set_exclusion(coord_def(1, 55), 4);
    const coord_def unknown = at(hex_dir_east * 2).cell;
    forget(at(hex_dir_east * 2));
    set_exclusion(unknown, 4);
    you.level_type = LEVEL_LABYRINTH;
    set_exclusion(at(hex_dir_east).cell, 4);
    // One check covers the three refusals above: too near the edge, unknown terrain and the
    // labyrinth.
    EXPECT_TRUE(current_exclusions.empty());
    you.level_type = LEVEL_DUNGEON;
    set_exclusion(at(hex_dir_east).cell, 4);
    clear_exclusions();
    EXPECT_TRUE(current_exclusions.empty());
}

}  // namespace
