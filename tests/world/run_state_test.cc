// The checks that turn or stop a directional run, and the bound on its length.
#include "world/run_state.h"

#include <gtest/gtest.h>

#include "core/hex_region.h"
#include "world/level_state.h"
#include "world/player.h"
#include "ui/console/console.h"
#include "../support/walking_level.h"

namespace {

// Starts each test from a solid level, into which it carves just the cells it needs, and drives a
// run_state without the real move command.
class run_state_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        // The fill comes after the base set-up so that it overwrites whatever grid that leaves.
        // Any cell a test does not carve is then closed.
        current_level.feature_grid.init(dungeon_feature_type{1});
    }

    // Both ends are included, so a length of 12 opens 13 cells.
    static void carve(hex_pos from, const hex_vec& direction, int length) {
        for (int i = 0; i <= length; ++i, from += direction)
            set_feature(from, feat_floor);
    }

    // Steps the way the move command does until the run stops; the number of steps taken.
    static int run_until_stopped(run_state& run, int limit = 1000) {
        int steps = 0;
        // The check comes before the step because it may turn the run; the direction read below is
        // the updated one. Reaching the limit ends the loop without another check, so a result
        // equal to limit means the run was still going.
        while (steps < limit && check_run_step(run) != 1) {
            you.grid_pos = (here() + run.direction).cell;
            // Mode 2 marks a run that has not yet moved. Leaving it set would keep the first-step
            // exemption alive for later steps.
            if (run.mode() == 2)
                run.set_run_mode(1);
            ++steps;
        }
        return steps;
    }
};

TEST_F(run_state_test, normalising_merges_walls_hidden_traps_and_special_floor) {
    // Features that normalise to the same number look alike to a run: 2 and 4 both become 1, so
    // passing from one to the other is no change. 3, 75 and 65 keep their own numbers.
    const struct { int feature, normal; } rows[] = {
        {2, 1}, {4, 1}, {5, 1}, {9, 1}, {78, 67}, {68, 67}, {3, 3}, {75, 75}, {65, 65},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.feature);
        EXPECT_EQ(normalised_run_feature(row.feature), row.normal);
    }
}

TEST_F(run_state_test, a_corridor_run_stops_before_a_side_opening) {
    const hex_pos start(50, 55);
    carve(start, hex_dir_east, 12);
    // The opening touches the corridor cell 8 steps along, so the run must end there, short of the
    // corridor's end at 12.
    const hex_pos opening = start + hex_dir_east * 8 + hex_dir_east.rotated(1);
    set_feature(opening, feat_floor);
    you.grid_pos = start.cell;
    run_state run;
    start_run(run, hex_dir_east, 2);
    EXPECT_EQ(run.destination, coord_def(1, 1));
    run_until_stopped(run);
    // The opening shows as the cell ahead and to the left: the run halts beside it.
    EXPECT_EQ(here(), opening - hex_dir_east.rotated(1));
    EXPECT_EQ(run.mode(), RMODE_NOT_RUNNING);
}

TEST_F(run_state_test, a_run_follows_a_bend_by_one_sixth) {
    const hex_pos start(50, 55);
    carve(start, hex_dir_east, 6);
    const hex_vec bend = hex_dir_east.rotated(1);
    // The second leg shares its first cell with the end of the first. There the way east is closed
    // and only the bend is open, so the run turns and goes on 6 more cells to the dead end.
    carve(start + hex_dir_east * 6, bend, 6);
    you.grid_pos = start.cell;
    run_state run;
    start_run(run, hex_dir_east, 2);
    run_until_stopped(run);
    EXPECT_EQ(run.direction, bend);
    EXPECT_EQ(here(), start + hex_dir_east * 6 + bend * 6);
}

TEST_F(run_state_test, the_first_step_never_stops_and_a_monster_ahead_stops_later_ones) {
    const hex_pos start(50, 55);
    carve(start, hex_dir_east, 6);
    you.grid_pos = start.cell;
    run_state run;
    start_run(run, hex_dir_east, 2);
    // 0 is a monster index here, not an empty cell. The monster stays put for both checks; only
    // the change from mode 2 to 1 makes the second one stop.
    current_level.monster_grid(beside(hex_dir_east).cell) = 0;
    EXPECT_EQ(check_run_step(run), 0);
    run.set_run_mode(1);
    EXPECT_EQ(check_run_step(run), 1);
}

TEST_F(run_state_test, a_rest_records_no_surroundings) {
    you.hp = 7;
    you.magic_points = 3;
    run_state run;
    // A zero direction with mode 100 makes this a rest: hit points and magic are recorded at the
    // start, and destination stays (0, 0) instead of the (1, 1) of a directional run.
    start_run(run, hex_zero, 100);
    EXPECT_TRUE(run.is_resting());
    EXPECT_EQ(run.destination, coord_def(0, 0));
    EXPECT_EQ(run.start_hp, 7);
    EXPECT_EQ(run.start_magic, 3);
    EXPECT_EQ(check_run_step(run), 0);
}

// A ring of corridor never shows the run anything new: only the bound ends it.
TEST_F(run_state_test, a_run_round_a_ring_stops_at_the_bound) {
    const hex_pos centre(55, 55);
    for (const hex_vec& offset : hex_ring(4, 0))
        set_feature(centre + offset, feat_floor);
    you.grid_pos = (centre + hex_dir_east * 4).cell;
    run_state run;
    // From the ring's eastern corner, two sixths back points along a side, so the run has 4 cells
    // ahead before its first turn.
    start_run(run, hex_dir_east.rotated(-2), 2);
    // The helper's limit is ten times the bound, so a count of exactly max_run_steps can only come
    // from the run's own check.
    const int steps = run_until_stopped(run, 10 * max_run_steps);
    EXPECT_EQ(steps, max_run_steps);
    EXPECT_EQ(run.mode(), RMODE_NOT_RUNNING);
}

TEST_F(run_state_test, a_key_press_stops_a_run_and_stays_for_the_next_command) {
    const hex_pos start(50, 55);
    carve(start, hex_dir_east, 12);
    you.grid_pos = start.cell;
    run_state run;
    // Starting in mode 1 leaves the first-step exemption out of it, and the check before the key
    // shows that the corridor alone does not stop the run.
    start_run(run, hex_dir_east, 1);
    EXPECT_EQ(check_run_step(run), 0);
    host().push_char('x');
    EXPECT_EQ(check_run_step(run), 1);
    EXPECT_EQ(run.mode(), RMODE_NOT_RUNNING);
    // The check must only look for a waiting key, not read it, or the next command would lose it.
    EXPECT_TRUE(kbhit());
}

}  // namespace
