/*
 * Checks travel between levels: how a target is described, which staircase the route takes and
 * when travel refuses to start. The player stands on D:1, and the tests fill the global travel
 * cache by hand with staircases and their far ends, so no second level has to exist.
 * find_travel_square then leaves its choice in the player's auto_move.destination, while refusals
 * are read from the printed messages.
 */
#include "travel/interlevel_route.h"

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "../support/temp_directory.h"
#include "options/option_values.h"
#include "travel/interlevel_travel.h"
#include "travel/level_identity.h"
#include "travel/travel_cache.h"
#include "travel/travel_target.h"
#include "travel_level.h"
#include "world/run_state.h"

namespace {

const hex_vec east = hex_dir_east;
const level_id d1(BRANCH_DUNGEON, 1, LEVEL_DUNGEON);
const level_id d2(BRANCH_DUNGEON, 2, LEVEL_DUNGEON);
constexpr int feat_stairs_down = 82;
constexpr int feat_stairs_up = 86;
constexpr int feat_hatch_down = 85;

class interlevel_route : public travel_level {
protected:
    void SetUp() override {
        travel_level::SetUp();
        // Depth counts from 0 here, so this is D:1, the level d1 names and stair_here records.
        you.depth = 0;
        current_options.travel_stair_cost = 500;
    }
    static coord_def cell(const hex_vec& offset) { return at(offset).cell; }
    // A staircase of the current level (D:1) whose far end is known.
    static void stair_here(const hex_vec& offset, int feature, const level_pos& far) {
        // The feature has to be on the grid before the level's record is updated, and the far end
        // is filled in last, on the staircase then listed. A second call keeps the far ends set
        // earlier, which the test with two staircases relies on.
        put(offset, feature);
        level_travel_info& record = travel_cache.get_level_info(d1);
        update_level_info(record);
        update_stair(record, cell(offset).x, cell(offset).y, far, false);
    }
    static stair_info stair_at(const coord_def& c, int feature, const level_pos& far, int distance = -1) {
        stair_info stair;
        stair.position = c;
        stair.feature = feature;
        stair.destination = far;
        stair.guessed = false;
        stair.distance = distance;
        return stair;
    }
};

TEST_F(interlevel_route, a_target_is_described_by_branch_depth_and_square) {
    struct row {
        travel_target target;
        bool skip_branch;
        bool skip_square;
        const char* text;
    };
    // A square appears only if the target has one and it is not skipped. The Temple is named
    // without a depth even though the target gives depth 1.
    const row rows[] = {
        {travel_target(level_pos(level_id(BRANCH_DUNGEON, 3, LEVEL_DUNGEON))), false, false, "D:3"},
        {travel_target(level_pos(level_id(BRANCH_DUNGEON, 3, LEVEL_DUNGEON))), true, false, "3"},
        {travel_target(level_pos(level_id(BRANCH_DUNGEON, 3, LEVEL_DUNGEON), {10, 12})), false, false, "D:3 @ (10,12)"},
        {travel_target(level_pos(level_id(BRANCH_DUNGEON, 3, LEVEL_DUNGEON), {10, 12})), false, true, "D:3"},
        {travel_target(level_pos(level_id(BRANCH_DUNGEON, 3, LEVEL_DUNGEON)), true), false, false, "D:3 (entrance)"},
        {travel_target(level_pos(level_id(BRANCH_TEMPLE, 1, LEVEL_DUNGEON))), false, false, "Temple"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(describe_travel_target(r.target, r.skip_branch, r.skip_square), r.text);
    }
}

TEST_F(interlevel_route, of_two_staircases_the_smaller_total_is_taken) {
    // Leaving aside the stairs' own cost, the same on both sides, the near way first costs 3 +
    // 1000 = 1003 steps and the far way 6 + 1 = 7, so the longer walk on this level wins.
    const coord_def near_arrival(30, 30);
    const coord_def far_arrival(70, 70);
    stair_here(east * 3, feat_stairs_down, level_pos(d2, near_arrival));
    stair_here(east * -6, feat_stairs_down, level_pos(d2, far_arrival));
    level_travel_info& below = travel_cache.get_level_info(d2);
    below.stairs = {stair_at(near_arrival, feat_stairs_up, level_pos(d1, cell(east * 3))),
                    stair_at(far_arrival, feat_stairs_up, level_pos(d1, cell(east * -6)))};
    // This is a two by two table, row by row: the walk from each staircase to each other one, 0 to
    // itself. The -1 means no known walk, so a route cannot arrive by one staircase and cross to
    // the other.
    below.stair_distances = {0, -1, -1, 0};
    // The target square lies far from the near staircase's arrival and next to the far one's.
    const travel_target target(level_pos(d2, {71, 70}));
    // The search reads the last stretch, from arrival to target square, from this global copy. It
    // needs the same staircases as the level's record, and changing a distance in it leaves the
    // cache alone.
    target_stair_distances = below.stairs;
    target_stair_distances[0].distance = 1000;
    target_stair_distances[1].distance = 1;
    ASSERT_TRUE(find_travel_square(target, true));
    EXPECT_EQ(you.auto_move.destination, cell(east * -6));
    // With the near arrival as close to the square, the near staircase wins.
    target_stair_distances[0].distance = 1;
    // Now the near way costs 3 + 1 = 4 against 7, with nothing else changed.
    ASSERT_TRUE(find_travel_square(target, true));
    EXPECT_EQ(you.auto_move.destination, cell(east * 3));
}

TEST_F(interlevel_route, an_escape_hatch_never_takes_the_player_to_a_level_without_a_square) {
    // The hatch is only 2 steps away and the staircase 8, so distance alone would pick the hatch.
    // The target names a level without a square.
    stair_here(east * 2, feat_hatch_down, level_pos(d2, {30, 30}));
    stair_here(east * -8, feat_stairs_down, level_pos(d2, {40, 40}));
    ASSERT_TRUE(find_travel_square(travel_target(level_pos(d2)), true));
    EXPECT_EQ(you.auto_move.destination, cell(east * -8));
}

TEST_F(interlevel_route, records_that_lead_round_in_a_circle_end_the_search) {
    // D:1 down to D:2 and D:2 back up to D:1, over and over; D:6 is nowhere.
    stair_here(east * 3, feat_stairs_down, level_pos(d2, {30, 30}));
    travel_cache.get_level_info(d2).stairs = {
        stair_at({30, 30}, feat_stairs_up, level_pos(d1, cell(east * 3))),
        stair_at({31, 30}, feat_stairs_down, level_pos(d1, cell(east * 3)))};
    // The walk of 1 between the two staircases keeps the circle passable; with -1 the search would
    // stop for want of a path and the repetition would go untested.
    travel_cache.get_level_info(d2).stair_distances = {0, 1, 1, 0};
    const travel_target nowhere(level_pos(level_id(BRANCH_DUNGEON, 6, LEVEL_DUNGEON), {50, 50}));
    // D:6 has no record and no staircase leads to it, so the search has to notice by itself that
    // going round brings nothing new.
    EXPECT_FALSE(find_travel_square(nowhere, true));
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"Sorry, I don't know how to get there."});
}

TEST_F(interlevel_route, a_missing_level_file_is_imperfect_memory) {
    // The directory is new and holds no level files, so the cache knows D:2 while its file cannot
    // be loaded.
    temp_directory dir;
    current_options.save_dir = dir.path;
    stair_here(east * 3, feat_stairs_down, level_pos(d2, {30, 30}));
    // Taken before travel starts, to show that the failed attempt leaves the player's own level in
    // place.
    const dungeon_feature_type before = current_level.feature_grid(cell(east * 3));
    start_interlevel_travel(travel_target(level_pos(d2, {35, 30})));
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"Level memory is imperfect, aborting."});
    EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
    EXPECT_EQ(current_level.feature_grid(cell(east * 3)), before);
}

TEST_F(interlevel_route, the_level_the_player_is_on_is_already_here) {
    // Both forms of target count as reached: the level alone, and the level with the very square
    // the player stands on.
    level_target = travel_target(level_pos(d1));
    run_to_level_target();
    level_target = travel_target(level_pos(d1, you.grid_pos));
    run_to_level_target();
    EXPECT_EQ(printed_messages(), (std::vector<std::string>{"You're already here!", "You're already here!"}));
    EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
}

TEST_F(interlevel_route, special_levels_reach_only_their_own_kind) {
    struct row {
        int from;
        level_id to;
        bool reachable;
    };
    // Pandemonium is the one special level here with a reachable target, and that is itself. The
    // Labyrinth and the Abyss cannot be travelled to even from within.
    const row rows[] = {
        {LEVEL_DUNGEON, d2, true},
        {LEVEL_PANDEMONIUM, d2, false},
        {LEVEL_PANDEMONIUM, level_id(LEVEL_PANDEMONIUM), true},
        {LEVEL_LABYRINTH, level_id(LEVEL_LABYRINTH), false},
        {LEVEL_ABYSS, level_id(LEVEL_ABYSS), false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.from);
        you.level_type = r.from;
        EXPECT_EQ(can_travel_to(r.to), r.reachable);
    }
    // The loop ended with the Abyss as the level type, so it is set again. The refusal comes from
    // the level the player is on, although D:2 is an ordinary target.
    you.level_type = LEVEL_PANDEMONIUM;
    start_interlevel_travel(travel_target(level_pos(d2)));
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"Sorry, you can't auto-travel out of here."});
}

}  // namespace
