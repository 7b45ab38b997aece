// Travel and explore start and stop through the run state, which reaches the activity queue
// through the front's hooks, and travel's steps become move commands.
#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/queued_activities.h"
#include "game/command_direction.h"
#include "names/activity_kinds.h"
#include "world/player.h"
#include "world/run_state.h"

namespace {

using travel_start = clean_globals;

// Explore mode queues the same activity kind as travel. Stopping has to undo both halves, the mode
// and the queued activity.
TEST_F(travel_start, travel_queues_its_activity_and_the_stop_halts_it) {
    you.auto_move.set_run_mode(RMODE_EXPLORE);
    start_running(you.auto_move);
    EXPECT_EQ(queued_kinds(), (std::vector<int>{ACT_TRAVEL}));
    stop_run(you.auto_move);
    EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
    EXPECT_TRUE(queued_kinds().empty());
}

// Stopping a travel may remove only a travel activity, so the butchering stays queued. The second
// half uses mode 3, a positive mode: starting such a run queues nothing, unlike the negative
// travel and explore modes.
TEST_F(travel_start, a_stopped_run_leaves_other_activities_alone) {
    set_queue({ACT_BUTCHER});
    you.auto_move.set_run_mode(RMODE_TRAVEL);
    stop_run(you.auto_move);
    EXPECT_EQ(queued_kinds(), (std::vector<int>{ACT_BUTCHER}));
    you.auto_move.set_run_mode(3);
    start_running(you.auto_move);
    EXPECT_EQ(queued_kinds(), (std::vector<int>{ACT_BUTCHER}));
}

// The named travel modes are negative and a positive value is a plain run. Zero and an unknown
// negative such as -9 give an empty string, not a null pointer, which EXPECT_STREQ would tell
// apart.
TEST_F(travel_start, run_modes_have_names) {
    const struct {
        int mode;
        const char* name;
    } cases[] = {{-1, "travel"}, {-2, "explore"}, {-3, "explore_greedy"}, {-4, "intertravel"},
                 {0, ""},        {-9, ""},        {7, "run"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_STREQ(run_mode_name(c.mode), c.name);
    }
}

// The three hex coordinates sum to zero, and the six unit vectors map to the six move commands. A
// zero step depends on the mode: -3 gives the later pickup, -2 no command. The vector (2, -1, -1)
// is no single step, so it gives no command either.
TEST_F(travel_start, steps_become_move_commands) {
    const struct {
        hex_vec direction;
        int mode;
        command_id command;
    } cases[] = {
        {hex_vec(1, 0, -1), -1, cmd_move_east},      {hex_vec(-1, 1, 0), -1, cmd_move_northwest},
        {hex_vec(0, -1, 1), -1, cmd_move_southwest}, {hex_vec(-1, 0, 1), -1, cmd_move_west},
        {hex_vec(1, -1, 0), -1, cmd_move_southeast}, {hex_vec(0, 1, -1), -1, cmd_move_northeast},
        {hex_zero, -3, cmd_pickup_here_later},       {hex_zero, -2, cmd_no_command},
        {hex_vec(2, -1, -1), -1, cmd_no_command},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        EXPECT_EQ(direction_command(c.direction, c.mode), c.command);
    }
}

}  // namespace
