/*
 * Drives auto explore and travel one step at a time and checks the returned order, the run mode
 * and the printed messages. A start call sets the mode and the goal; each travel_step then answers
 * with a direction, a stair command or a stop. The step does not move the player, so walk applies
 * the direction itself, and tests that leave this out see how travel reacts when moves fail. For
 * travel between levels, the cache and level_target have to be filled before run_to_level_target.
 */
#include "travel/travel_step.h"

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "options/option_values.h"
#include "travel/interlevel_travel.h"
#include "travel/level_identity.h"
#include "travel/stash_store.h"
#include "travel/travel_cache.h"
#include "travel/travel_state_reset.h"
#include "travel/travel_target.h"
#include "travel_level.h"
#include "world/run_state.h"

namespace {

const hex_vec east = hex_dir_east;
const level_id d1(BRANCH_DUNGEON, 1, LEVEL_DUNGEON);
const level_id d2(BRANCH_DUNGEON, 2, LEVEL_DUNGEON);
constexpr int feat_deep_water = 62;
constexpr int feat_stairs_down = 82;

class travel_step_test : public travel_level {
protected:
    void SetUp() override {
        travel_level::SetUp();
        // The player's depth counts from 0 while level_id counts from 1, so this places the player
        // on d1.
        you.depth = 0;
        current_options.explore_stop = 0x7d;
        // Greedy explore is allowed at 3; a test below lowers the value to 2 and is refused.
        current_options.stash_tracking = 3;
        current_options.travel_delay = 0;
        current_options.show_more_prompts = false;
    }
    static int mode() { return you.auto_move.mode(); }
    // Steps the way the travel activity would, moving the player; the last order.
    static travel_order walk(int most_steps) {
        travel_order order;
        for (int i = 0; i < most_steps && mode() != RMODE_NOT_RUNNING; ++i) {
            order = travel_step();
            // A stop or a stair command carries no step to apply, so the player stays put for
            // both. The limit on steps ends the loop even if travel never does.
            if (!order.stopped && order.stair_command == 0)
                you.grid_pos = (hex_pos(you.grid_pos) + order.step).to_coord();
        }
        return order;
    }
    // A corridor of unseen floor leading east off the room's edge.
    static void unexplored_corridor() {
        // The two loops start one square apart on purpose. The rim square becomes floor but stays
        // seen, and the darkness begins right behind it, which makes the rim the edge that explore
        // heads for.
        for (int i = room_radius; i <= room_radius + 4; ++i)
            set_feature(at(east * i), feat_floor);
        for (int i = room_radius + 1; i <= room_radius + 4; ++i)
            forget(at(east * i));
    }
};

TEST_F(travel_step_test, a_known_level_is_done_at_the_first_step) {
    begin_auto_explore(false);
    // Starting succeeds although nothing is left to explore; that is found out by the first step.
    ASSERT_EQ(mode(), RMODE_EXPLORE);
    const travel_order order = travel_step();
    EXPECT_TRUE(order.stopped);
    EXPECT_EQ(mode(), RMODE_NOT_RUNNING);
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"Done exploring."});
}

TEST_F(travel_step_test, explore_walks_to_the_unexplored_edge) {
    unexplored_corridor();
    begin_auto_explore(false);
    const travel_order first = travel_step();
    ASSERT_FALSE(first.stopped);
    EXPECT_EQ(first.step, east);
    EXPECT_EQ(you.auto_move.destination, at(east * room_radius).cell);
}

TEST_F(travel_step_test, unreachable_edges_and_items_fill_in_both_words) {
    // The corridor starts behind deep water; a pile seen across more water is unvisited.
    current_options.autopickup_on = true;
    unexplored_corridor();
    // One loop lays two rings of water. Around the rim square it replaces the floor neighbours
    // except the one leading out, so the edge is known but cut off, and cells that are not floor
    // stay as they are. Around the pile the whole ring is flooded.
    for (const hex_vec& offset : hex_ring(1, 0)) {
        if (offset != east && current_level.feature_grid(at(east * room_radius + offset).cell) == feat_floor)
            put(east * room_radius + offset, feat_deep_water);
        put(east * 10 + offset, feat_deep_water);
    }
    stash_record pile;
    pile.x = static_cast<unsigned char>(at(east * 10).cell.x);
    pile.y = static_cast<unsigned char>(at(east * 10).cell.y);
    // The stashes are keyed by this number, so it has to agree with x and y: the square (40, 30)
    // gives 30 * 112 + 40 = 3400.
    pile.abs_pos = pile.y * 112 + pile.x;
    pile.verified = false;
    stash_tracker.current_level().stashes.emplace(pile.abs_pos, pile);
    begin_auto_explore(true);
    ASSERT_EQ(mode(), RMODE_EXPLORE_GREEDY);
    EXPECT_TRUE(travel_step().stopped);
    EXPECT_TRUE(was_printed("Partly explored, can't reach some items and places."))
        << testing::PrintToString(printed_messages());
}

TEST_F(travel_step_test, greedy_explore_needs_stash_tracking_all) {
    current_options.stash_tracking = 2;
    // Switched on beforehand so that the test can see the refusal switch it off. The explore
    // itself still starts, in its plain form.
    current_options.explore_greedy = true;
    begin_auto_explore(true);
    EXPECT_EQ(mode(), RMODE_EXPLORE);
    EXPECT_FALSE(current_options.explore_greedy);
    EXPECT_TRUE(was_printed("Greedy explore is available only if stash_tracking = all"));
}

TEST_F(travel_step_test, no_explore_on_a_labyrinth_or_in_the_abyss) {
    for (int type : {LEVEL_LABYRINTH, LEVEL_ABYSS}) {
        SCOPED_TRACE(type);
        you.level_type = type;
        begin_auto_explore(false);
        EXPECT_EQ(mode(), RMODE_NOT_RUNNING);
    }
    EXPECT_EQ(printed_messages(), (std::vector<std::string>{"It would help if you knew where you were, first.",
                                                           "It would help if you knew where you were, first."}));
}

TEST_F(travel_step_test, a_key_press_stops_travel_before_the_step) {
    start_travel(at(east * 5).cell.x, at(east * 5).cell.y);
    // Travel to a square of the same level runs in the interlevel mode as well.
    ASSERT_EQ(mode(), RMODE_INTERLEVEL);
    host().push_text("x");
    EXPECT_TRUE(travel_step().stopped);
    EXPECT_EQ(mode(), RMODE_NOT_RUNNING);
    EXPECT_EQ(you.grid_pos, player_pos().cell);
}

TEST_F(travel_step_test, travel_to_a_square_walks_there_and_stops) {
    const coord_def goal = at(east * 5).cell;
    start_travel(goal.x, goal.y);
    EXPECT_EQ(you.travel_x, goal.x);
    // Twenty is a ceiling; the goal is five steps away, and the walk ends when the mode does.
    walk(20);
    EXPECT_EQ(you.grid_pos, goal);
    EXPECT_EQ(mode(), RMODE_NOT_RUNNING);
}

TEST_F(travel_step_test, travel_to_the_own_square_does_nothing) {
    start_travel(you.grid_pos.x, you.grid_pos.y);
    EXPECT_EQ(mode(), RMODE_NOT_RUNNING);
    EXPECT_EQ(you.travel_x, 0);
}

TEST_F(travel_step_test, steps_that_leave_the_player_in_place_stop_travel) {
    const coord_def goal = at(east * 5).cell;
    start_travel(goal.x, goal.y);
    travel_order order;
    // The call that stops travel is counted too, since the loop raises steps before it looks at
    // the mode again.
    int steps = 0;
    // The moves never happen: the player stays where it is.
    for (; steps < 10 && mode() != RMODE_NOT_RUNNING; ++steps)
        order = travel_step();
    EXPECT_TRUE(order.stopped);
    // The first move, then as many in place as allowed; the next step stops.
    EXPECT_EQ(steps, max_travel_steps_in_place + 1);
}

TEST_F(travel_step_test, stairs_that_leave_the_player_here_are_not_taken_twice) {
    put(hex_vec(), feat_stairs_down);
    level_travel_info& record = travel_cache.get_level_info(d1);
    update_level_info(record);
    // The link from this square to d2 is added after the record has been refreshed from the map,
    // which now holds the staircase.
    update_stair(record, you.grid_pos.x, you.grid_pos.y, level_pos(d2), false);
    level_target = travel_target(level_pos(d2));
    run_to_level_target();
    ASSERT_EQ(mode(), RMODE_INTERLEVEL);
    const travel_order first = travel_step();
    EXPECT_EQ(first.stair_command, 1030);
    EXPECT_EQ(last_stair_level, d1);
    // The test carries out no level change, so the player is still on the level noted in
    // last_stair_level. The second step takes that as a failed climb and stops instead of
    // repeating the command.
    const travel_order second = travel_step();
    EXPECT_TRUE(second.stopped);
    EXPECT_EQ(mode(), RMODE_NOT_RUNNING);
}

TEST_F(travel_step_test, travel_to_an_entrance_stops_on_its_staircase) {
    put(hex_vec(), feat_stairs_down);
    level_travel_info& record = travel_cache.get_level_info(d1);
    update_level_info(record);
    update_stair(record, you.grid_pos.x, you.grid_pos.y, level_pos(d2), false);
    // With true the goal is the staircase leading to d2 and not d2 itself. The player already
    // stands on it, and the absent message below tells this arrival from a failed route.
    level_target = travel_target(level_pos(d2), true);
    run_to_level_target();
    EXPECT_TRUE(travel_step().stopped);
    EXPECT_EQ(mode(), RMODE_NOT_RUNNING);
    EXPECT_FALSE(was_printed("Sorry, I don't know how to get there."));
}

TEST_F(travel_step_test, the_stop_square_goes_when_the_player_changes_level) {
    explore_stop_square = at(east).cell;
    level_target = travel_target(level_pos(d2));
    reset_travel_state(false);
    EXPECT_EQ(explore_stop_square, coord_def(0, 0));
    // The goal has to survive the reset, or a journey over several levels would lose it on the
    // first staircase.
    EXPECT_EQ(level_target.place.id, d2);
}

}  // namespace
