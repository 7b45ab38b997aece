/*
 * Checks how one input cycle reads a key, turns it into a command and decides whether the world
 * moves on. Each test opens its own game_session, which supplies the keyboard and screen the cycle
 * uses. Keys typed by the player go in through the host, while macro and pseudo keys are pushed
 * onto the pending queue. The tests then look at the returned value, the player's clocks or the
 * screen.
 */
#include "game/input_cycle.h"

#include <gtest/gtest.h>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "world/player.h"
#include "ui/keymap.h"
#include "ui/message.h"

TEST(input_cycle, a_paralysed_player_reads_no_key_and_counts_no_turn) {
    game_session game;
    you.duration[DURATION_PARALYSED] = 3;
    const int turns = you.global_info.turns;
    game.host.push_text("V");
    EXPECT_EQ(run_one_cycle(), cycle_end::world_advanced);
    EXPECT_TRUE(you.held_still);
    // The "V" is still waiting, so the cycle passed without touching the keyboard.
    EXPECT_EQ(game.host.pending_input(), 1u);
    EXPECT_EQ(you.global_info.turns, turns);
}

TEST(input_cycle, the_world_advances_only_after_a_timed_action) {
    game_session game;
    const double time = you.global_info.times[0];
    game.host.push_text("V");
    EXPECT_EQ(run_one_cycle(), cycle_end::view_redrawn);
    game.host.push_text("s");
    // The "V" before it only redrew the view, while "s" takes game time and so lets the world
    // advance.
    EXPECT_EQ(run_one_cycle(), cycle_end::world_advanced);
    // Both cycles read a command, so both count with the action's time.
    EXPECT_EQ(you.global_info.times[0], time + 2 * you.time_taken);
}

TEST(input_cycle, digits_become_run_letters_and_2_and_8_have_no_command) {
    game_session game;
    const struct {
        char digit;
        command_id command;
    } rows[] = {{'7', cmd_run_northwest}, {'1', cmd_run_southwest}, {'3', cmd_run_southeast},
                {'9', cmd_run_northeast}, {'4', cmd_run_west},      {'6', cmd_run_east},
                {'2', cmd_no_command},    {'8', cmd_no_command},    {'5', cmd_rest}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.digit);
        game.host.push_char(static_cast<unsigned char>(row.digit));
        EXPECT_EQ(read_next_command(), row.command);
    }
}

TEST(input_cycle, a_user_function_key_runs_its_macro_and_dispatches_nothing) {
    game_session game;
    const int slot = user_function_slot("no_such_macro");
    // Function keys are numbered downwards from the base, so the slot is subtracted. The expected
    // cmd_none differs from cmd_no_command, the answer for a digit without a command.
    push_pending_key(user_function_key_base - slot);
    EXPECT_EQ(read_next_command(), cmd_none);
}

TEST(input_cycle, a_long_key_wait_counts_at_most_300_seconds) {
    game_session game;
    you.real_time = 100;
    you.start_time = 1000;
    // The 60 seconds from the old start time 1000 to the start of the wait count in full; the wait
    // of 3600 is cut to 300. From 100 the total becomes 460, and the start time moves to the end
    // of the wait.
    count_key_wait(1060, 1060 + 3600);
    EXPECT_EQ(you.real_time, 100 + 60 + 300);
    EXPECT_EQ(you.start_time, 1060 + 3600);
    count_key_wait(5000, 5300);  // five minutes exactly are counted when the clock is read
    EXPECT_EQ(you.real_time, 460);
    EXPECT_EQ(you.start_time, 1060 + 3600);
    // A clock that does not count stays so.
    you.real_time = -1;
    // A real time of -1 marks a clock that is switched off; adding to it would turn it into a
    // false count.
    count_key_wait(6000, 6000 + 3600);
    EXPECT_EQ(you.real_time, -1);
}

TEST(input_cycle, pseudo_keys_keep_the_message_window) {
    game_session game;
    mpr("kept line");
    push_pending_key(key_more_prompts_off);
    EXPECT_EQ(read_command_key(), key_more_prompts_off);
    EXPECT_NE(game.screen().find("kept line"), std::string::npos);
    // A real key clears the message window, unlike the pseudo key before it.
    game.host.push_char('x');
    read_command_key();
    EXPECT_EQ(game.screen().find("kept line"), std::string::npos);
}
