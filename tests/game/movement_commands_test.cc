// The move command: staggering, walking into walls, doors and friends, and running.
#include "game/movement_commands.h"

#include <gtest/gtest.h>

#include "game/turn_requests.h"
#include "items/item_origin.h"
#include "monsters/monster_enchantments.h"
#include "options/option_values.h"
#include "world/player.h"
#include "world/run_state.h"
#include "view/view_drawing.h"
#include "../support/walking_level.h"

namespace {

// The positions used in the tests put the top left of this map at (50, 50). So @ stands at (52,
// 51), the free cell before the first door is (53, 51), and that door is (54, 51).
class movement_commands_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"##########",
              "#.@.+...+#",
              "##########"});
    }
};

TEST_F(movement_commands_test, a_step_moves_and_takes_the_turn_a_wall_takes_nothing) {
    const hex_pos start = here();
    move_player(hex_dir_east);
    EXPECT_EQ(here(), start + hex_dir_east);
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_TRUE(autopickup_pending);
    EXPECT_TRUE(did_not_attack);

    // Cleared after the successful step, so the wall has to leave it false on its own.
    you.turn_is_over = false;
    const hex_pos before = here();
    move_player(hex_dir_northwest);
    EXPECT_EQ(here(), before);
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_EQ(said(), "");
}

TEST_F(movement_commands_test, a_confused_player_walking_into_a_wall_says_ouch_and_loses_the_turn) {
    you.duration[DURATION_CONFUSED] = 10;
    // Staggering may move the player; keep trying until a wall is met.
    for (int i = 0; i < 100 && said().empty(); ++i) {
        // Each try starts from the same cell with a fresh turn, since an earlier stagger may have
        // moved the player and used the turn. The loop ends at the first message, so the checks
        // below describe the try that met the wall.
        you.turn_is_over = false;
        you.grid_pos = coord_def(52, 51);
        move_player(hex_dir_northwest);
    }
    EXPECT_EQ(said(), "Ouch!");
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_TRUE(did_not_attack);
}

TEST_F(movement_commands_test, walking_into_a_door_opens_it_only_with_easy_open) {
    // The cell right before the door, so one step east meets it.
    you.grid_pos = coord_def(53, 51);
    const hex_pos door = beside(hex_dir_east);
    // With the option off the door acts like a wall: it stays shut and no turn passes.
    current_options.easy_open = false;
    move_player(hex_dir_east);
    EXPECT_EQ(feature_at(door), feat_door);
    EXPECT_FALSE(you.turn_is_over);

    current_options.easy_open = true;
    move_player(hex_dir_east);
    EXPECT_EQ(feature_at(door), feat_open_door);
    EXPECT_TRUE(you.turn_is_over);
    // Opening takes the whole move; the player enters the doorway with a later step.
    EXPECT_EQ(here().cell, coord_def(53, 51));
    EXPECT_TRUE(said() == "You open the door." || said() == "As you open the door, it creaks loudly!");
}

TEST_F(movement_commands_test, a_friend_that_cannot_swap_blocks_without_attack_or_time) {
    monsters& friend_ = make(0, 6, beside(hex_dir_east).cell, BEH_WANDER);
    friend_.attitude = ATT_FRIENDLY;
    // The held enchantment is what sets this friend apart from the one in the next test, which
    // does swap.
    monster_enchantment net;
    net.kind = ench_held;
    monster_add_enchantment(friend_, net);
    const hex_pos start = here();
    move_player(hex_dir_east);
    EXPECT_EQ(here(), start);
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_TRUE(did_not_attack);
    // Only the swap message is ruled out here; another message may be printed.
    EXPECT_NE(said(), "You swap places.");
}

TEST_F(movement_commands_test, walking_into_a_friend_swaps_places_with_it) {
    monsters& friend_ = make(0, 6, beside(hex_dir_east).cell, BEH_WANDER);
    friend_.attitude = ATT_FRIENDLY;
    const hex_pos start = here();
    move_player(hex_dir_east);
    EXPECT_EQ(here(), start + hex_dir_east);
    EXPECT_EQ(friend_.pos(), start.cell);
    // The grid holds monster indexes: 0 is the friend, and NO_MONSTER shows that its old cell was
    // cleared when the player took it. If either write were missing, the grid would disagree with
    // the positions.
    EXPECT_EQ(current_level.monster_grid(start.cell), 0);
    EXPECT_EQ(current_level.monster_grid(here().cell), NO_MONSTER);
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_EQ(said(), "You swap places.");
}

TEST_F(movement_commands_test, moving_against_a_hostile_monster_attacks_it) {
    make(0, 6, beside(hex_dir_east).cell, BEH_WANDER);
    // Set above zero so that its reset by the attack can be seen. The monster keeps the attitude
    // make gave it, unlike the friends above.
    you.berserk_penalty = 4;
    const hex_pos start = here();
    move_player(hex_dir_east);
    EXPECT_EQ(here(), start);
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_FALSE(did_not_attack);
    EXPECT_EQ(you.berserk_penalty, 0);
}

TEST_F(movement_commands_test, a_held_player_struggles_instead_of_moving) {
    // The cell to the east is open floor, so being held is all that keeps the player in place.
    you.attribute[ATTR_HELD] = 10;
    const hex_pos start = here();
    move_player(hex_dir_east);
    EXPECT_EQ(here(), start);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(movement_commands_test, a_run_walks_the_corridor_and_stops_before_the_door) {
    you.grid_pos = coord_def(51, 51);
    start_running(hex_dir_east, 2);
    ASSERT_EQ(you.auto_move.mode(), 2);
    int steps = 0;
    // Each pass clears the turn and makes one move in the direction the run has stored. The limit
    // of 50 ends the test if the run never stops by itself.
    while (you.auto_move.mode() != 0 && steps++ < 50) {
        you.turn_is_over = false;
        move_player(you.auto_move.direction);
    }
    // The door ahead differs from the floor seen at the start: the run halts in front of it.
    EXPECT_EQ(here().cell, coord_def(53, 51));
    // The pass that ends the run takes no step, so the flag cleared at its start is still clear.
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(movement_commands_test, a_run_is_refused_with_a_monster_in_view) {
    make(0, 6, coord_def(53, 51), BEH_WANDER);
    current_options.easy_open = false;
    // Drawn before the run is tried, so the refusal rests on a view that already has the monster
    // in it.
    draw_view_window(true, false);
    start_running(hex_dir_east, 2);
    EXPECT_EQ(you.auto_move.mode(), 0);
}

}  // namespace
