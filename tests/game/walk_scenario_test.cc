// A seeded character walks a fixture level through the commands: a door opened by walking into
// it, a dart trap stepped on, a fall into deep water, and a run that stops at a side passage.
#include <gtest/gtest.h>

#include "game/door_commands.h"
#include "game/movement_commands.h"
#include "world/player.h"
#include "world/run_state.h"
#include "view/view_drawing.h"
#include "corridor_walk.h"

namespace {

class walk_scenario_test : public corridor_walk {
protected:
    // One command as the main loop would give it: a fresh turn, then the view redrawn.
    static void step(const hex_vec& direction) {
        you.turn_is_over = false;
        you.time_taken = 10;
        move_player(direction);
        draw_view_window(true, false);
    }
};

TEST_F(walk_scenario_test, through_the_door_over_the_trap_into_the_water_and_along_the_corridor) {
    step(hex_dir_east);
    step(hex_dir_east);  // into the door: it opens, the player stays
    EXPECT_EQ(here().cell, coord_def(52, 51));
    EXPECT_EQ(feature_at(hex_pos(53, 51)), feat_open_door);
    EXPECT_TRUE(you.turn_is_over);
    close_door_toward(hex_dir_east);
    EXPECT_EQ(feature_at(hex_pos(53, 51)), feat_door);
    step(hex_dir_east);  // and open again
    for (int i = 0; i < 4; ++i)
        step(hex_dir_east);
    EXPECT_EQ(here().cell, coord_def(56, 51));
    EXPECT_NE(said().find("dart"), std::string::npos);

    forget_said();
    step(hex_dir_east);
    host().push_char('Y');
    step(hex_dir_east.rotated(-1));  // south-east, into the alcove's deep water
    EXPECT_EQ(said(), "Do you really want to step there?|You fall into the water!|"
                      "You manage to scramble free!");
    EXPECT_EQ(here().cell, coord_def(57, 51));

    step(hex_dir_east);
    step(hex_dir_east);
    start_running(hex_dir_east, 2);
    ASSERT_EQ(you.auto_move.mode(), 2);
    int steps = 0;
    while (you.auto_move.mode() != 0 && steps++ < 100)
        step(you.auto_move.direction);
    // The side passage opens beside the cell ahead: the run stops next to it, having walked
    // the corridor one cell a turn.
    EXPECT_EQ(here().cell, coord_def(66, 51));
    EXPECT_EQ(steps, 8);
}

}  // namespace
