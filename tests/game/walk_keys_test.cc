// The walk of the fixture corridor typed as keys through the main loop's cycle: moves, a door
// opened by walking into it, the dart trap, the deep-water question and the run key.
#include <string>

#include <gtest/gtest.h>

#include "game/input_cycle.h"
#include "world/player.h"
#include "world/player_activity.h"
#include "world/run_state.h"
#include "view/view_drawing.h"
#include "../support/keys_when_asked.h"
#include "corridor_walk.h"

namespace {

class walk_keys_test : public corridor_walk {
protected:
    // Each key is one pass of the cycle; every key typed must have been read.
    void type(const std::string& keys, int passes) {
        host().push_text(keys);
        for (int i = 0; i < passes; ++i)
            run_one_cycle();
        EXPECT_FALSE(kbhit());
    }
};

TEST_F(walk_keys_test, the_corridor_walked_with_keys_ends_in_a_run_to_the_side_passage) {
    type("ll", 2);
    EXPECT_EQ(here().cell, coord_def(52, 51));
    EXPECT_EQ(feature_at(hex_pos(53, 51)), feat_open_door);
    type("llll", 4);
    EXPECT_EQ(here().cell, coord_def(56, 51));
    EXPECT_NE(said().find("dart"), std::string::npos);
    forget_said();
    type("lnY", 2);  // south-east into the alcove, and yes to the question
    // The arrival on the trap's cell is described at the start of the next cycle.
    EXPECT_EQ(said(), "There is a dart trap here.|Do you really want to step there?|"
                      "You fall into the water!|You manage to scramble free!");
    EXPECT_EQ(here().cell, coord_def(57, 51));
    type("ll6", 3);  // 6 is the run key east
    ASSERT_EQ(you.auto_move.mode(), 2);
    ASSERT_TRUE(activity_in_progress());
    // The cycle takes the run's steps itself, one a pass and no key read, until the side
    // passage stops the run; that pass then waits for a key, here Ctrl-R, which takes no time.
    keys_when_asked typing(host(), "\x12");
    int passes = 0;
    for (; passes < 20 && activity_in_progress(); ++passes)
        run_one_cycle();
    EXPECT_EQ(passes, 8);  // seven steps east and the stop
    EXPECT_EQ(typing.left(), 0u);
    EXPECT_EQ(you.auto_move.mode(), 0);
    EXPECT_EQ(here().cell, coord_def(66, 51));
}

}  // namespace
