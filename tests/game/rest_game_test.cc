// Resting through the main-loop cycle: the key starts it, every cycle is a search and a world
// turn, and it ends when the hit points are back or a monster comes into view.
#include "game/input_cycle.h"

#include <functional>

#include <gtest/gtest.h>

#include "game/activity_queue.h"
#include "../support/walking_level.h"
#include "world/monster_type_ids.h"
#include "options/option_values.h"
#include "world/player.h"

namespace {

class rest_game_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        set_default_activity_interrupts(current_options);
        draw({"###########",
              "#....@....#",
              "###########"});
        you.hp_max = 30;
        you.hp = 25;
        you.num_turns = 0;
    }

    // Types the rest key and runs cycles while the rest goes on; the number of rest cycles.
    int rest(int longest, const std::function<void(int)>& each_cycle = {}) {
        host().push_char('5');
        EXPECT_EQ(run_one_cycle(), cycle_end::view_redrawn);
        EXPECT_EQ(current_activity_kind(), ACT_REST);
        int cycles = 0;
        while (you.auto_move.mode() != RMODE_NOT_RUNNING && cycles < longest) {
            if (each_cycle)
                each_cycle(cycles);
            run_one_cycle();
            ++cycles;
        }
        return cycles;
    }
};

TEST_F(rest_game_test, resting_heals_turn_by_turn_until_hp_restored) {
    const int cycles = rest(1000);
    EXPECT_EQ(you.hp, you.hp_max);
    EXPECT_EQ(you.num_turns, cycles);
    // 30 / 3 = 10 a turn: ten turns a point.
    EXPECT_GE(cycles, 45);
    EXPECT_LE(cycles, 50);
    EXPECT_NE(said().find("You start resting.|HP restored."), std::string::npos) << said();
    // The message itself stops the rest (a message interrupts resting), so the next cycle
    // reads a key again.
    EXPECT_FALSE(activity_in_progress());
}

TEST_F(rest_game_test, a_monster_coming_into_view_stops_the_rest) {
    const int cycles = rest(1000, [this](int cycle) {
        if (cycle == 5) {
            make(0, MONS_GOBLIN, coord_def(57, 51), BEH_SEEK);
            host().push_char(18);  // the cycle that stops the rest reads a key: a redraw
        }
    });
    EXPECT_EQ(cycles, 6);
    EXPECT_LT(you.hp, you.hp_max);
    EXPECT_FALSE(activity_in_progress());
    EXPECT_NE(said().find("A goblin comes into view."), std::string::npos) << said();
}

TEST_F(rest_game_test, a_paralysed_player_lets_the_world_turn_run_without_reading_a_key) {
    you.duration[DURATION_PARALYSED] = 3;
    for (int cycle = 0; cycle < 3; ++cycle)
        EXPECT_EQ(run_one_cycle(), cycle_end::world_advanced);
    EXPECT_EQ(you.duration[DURATION_PARALYSED], 0);
    EXPECT_EQ(you.num_turns, 3);
    EXPECT_EQ(said(), "You can move again.");
}

}  // namespace
