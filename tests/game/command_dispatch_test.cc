/*
 * Sends command numbers to dispatch_command on a fresh player and checks the printed lines, the
 * turn flags and the options they change. Two other parts are called directly: the direction
 * commands and the experience screen. The player, level, options and turn requests are globals, so
 * the fixture sets them up before each test and puts most of them back afterwards. Printed text is
 * read in two ways: from the message history, or from the console's rows for channels the history
 * leaves out.
 */
#include "game/command_dispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "../support/printed_messages.h"
#include "world/level_state.h"
#include "game/command_direction.h"
#include "game/experience_screen.h"
#include "game/turn_requests.h"
#include "items/artefact.h"
#include "items/item_origin.h"
#include "ui/message.h"
#include "world/player.h"
#include "names/species.h"
#include "player/transformation_type.h"
#include "names/god_names.h"

namespace {

// A fresh player on a headless console; the messages printed since the start can be read.
class dispatch : public testing::Test, public headless_console {
protected:
    dispatch() {
        current_options.show_more_prompts = false;
        you = player();
        reset_current_level();
        current_level.cloud_grid.init(NO_CLOUD);
        you.grid_pos = coord_def(55, 55);
        // The toggle test counts on this: its first press must say "on".
        current_options.autopickup_on = false;
        reset_turn_requests();
        autopickup_pending = false;
    }
    ~dispatch() override {
        // The tutorial's fields outlive reset_options.
        current_options.tutorial.tutorial_hints_left = 0;
        current_options.tutorial.tutorial_throw_count = 0;
        you = player();
        reset_current_level();
        reset_turn_requests();
        autopickup_pending = false;
    }

    std::vector<std::string> printed() const { return printed_messages(); }
    int last_channel() const { return last_printed_channel(); }
    // Channels the history does not keep are read from the message window.
    bool on_screen(const std::string& text) const {
        // The rows are searched one at a time, so a text that wraps onto a second row is not
        // found.
        for (int y = 0; y < host.rows(); ++y)
            if (host.row_text(y).find(text) != std::string::npos)
                return true;
        return false;
    }
    std::string last_text() const {
        const auto texts = printed();
        // With an empty history this gives an empty string, so a test that expects a message fails
        // on the comparison instead of reading past the end.
        return texts.empty() ? "" : texts.back();
    }
};

}  // namespace

TEST_F(dispatch, commands_without_an_action_are_unknown_on_the_examine_channel) {
    for (int number : {1003, 1004, 1011, 1012, 1019, 1020, 1061, 1081, 1083, 1084, 1099, 1133,
                       1173, 1000, 999, 1177}) {
        SCOPED_TRACE(number);
        // The window is cleared in each round, or the line left by the number before would pass
        // for this one's answer.
        mesclr(true);
        EXPECT_FALSE(on_screen("Unknown command."));
        dispatch_command(static_cast<command_id>(number));
        EXPECT_TRUE(on_screen("Unknown command."));
        EXPECT_TRUE(printed().empty());  // the examine channel stays out of the history
        EXPECT_FALSE(you.turn_is_over);
    }
}

TEST_F(dispatch, the_tutorial_answers_an_unknown_command_with_the_help_key) {
    // Hints left above zero mean the tutorial is running. Its answer goes to the plain channel,
    // which the history keeps, so last_text can read it here.
    current_options.tutorial.tutorial_hints_left = 1;
    dispatch_command(cmd_suspend_unused);
    EXPECT_EQ(last_text(), "Unknown command. (For a list of commands type <w>?<lightgray>.)");
    EXPECT_EQ(last_channel(), MSGCH_PLAIN);
}

TEST_F(dispatch, a_bat_cannot_use_its_hands_and_loses_no_time) {
    you.attribute[ATTR_TRANSFORMATION] = TRAN_BAT;
    for (command_id command : {cmd_throw, cmd_fire, cmd_put_on_jewellery, cmd_remove_jewellery,
                               cmd_zap_wand, cmd_cast_spell, cmd_memorise, cmd_read}) {
        SCOPED_TRACE(command);
        // Each round compares the whole history with a single line, so the line of the command
        // before has to go first.
        messages.history.clear();
        dispatch_command(command);
        EXPECT_EQ(printed(), std::vector<std::string>{"You can't do that in your present form."});
        EXPECT_FALSE(you.turn_is_over);
    }
}

TEST_F(dispatch, a_net_stops_throwing_and_shooting_before_the_tutorial_counts) {
    // The tutorial is switched on so that a throw would be counted. The count staying at 0 shows
    // that the net is checked first.
    current_options.tutorial.tutorial_hints_left = 1;
    you.attribute[ATTR_HELD] = 1;
    dispatch_command(cmd_throw);
    dispatch_command(cmd_fire);
    EXPECT_EQ(printed(), (std::vector<std::string>{"You cannot throw anything while held in a net!",
                                                   "You cannot shoot anything while held in a net!"}));
    EXPECT_EQ(current_options.tutorial.tutorial_throw_count, 0);
}

TEST_F(dispatch, both_search_keys_hold_still_and_end_the_turn) {
    for (command_id command : {cmd_search_one_turn, cmd_search_one_turn_s}) {
        SCOPED_TRACE(command);
        // Both flags are cleared in each round; otherwise the second key would pass on what the
        // first one left behind.
        you.turn_is_over = you.held_still = false;
        dispatch_command(command);
        EXPECT_TRUE(you.turn_is_over);
        EXPECT_TRUE(you.held_still);
    }
}

TEST_F(dispatch, every_command_marks_that_the_player_did_not_attack) {
    // The command prints nothing, so this flag is the only trace it leaves, and it must start as
    // false to show the change.
    did_not_attack = false;
    dispatch_command(cmd_nothing);
    EXPECT_TRUE(did_not_attack);
    EXPECT_TRUE(printed().empty());
}

TEST_F(dispatch, resting_says_searching_at_full_strength_else_resting) {
    you.hp = you.hp_max = 10;
    you.magic_points = you.max_magic_points = 3;
    dispatch_command(cmd_rest);
    // One magic point short, 2 of 3, is enough to turn "searching" into "resting", even with full
    // hit points.
    you.magic_points = 2;
    dispatch_command(cmd_rest);
    EXPECT_EQ(printed(), (std::vector<std::string>{"You start searching.", "You start resting."}));
}

TEST_F(dispatch, toggles_flip_and_say_their_new_state) {
    dispatch_command(cmd_toggle_autopickup);
    dispatch_command(cmd_toggle_autopickup);
    dispatch_command(cmd_toggle_autoprayer);
    EXPECT_EQ(printed(), (std::vector<std::string>{"Autopickup is now on.", "Autopickup is now off.",
                                                   "Autoprayer is now on."}));
    EXPECT_TRUE(current_options.autoprayer_on);
}

TEST_F(dispatch, nemelex_switches_autoprayer_off_instead_of_toggling) {
    you.religion = GOD_NEMELEX_XOBEH;
    current_options.autoprayer_on = true;
    // Two presses tell switching off from toggling: starting from on, two toggles would end at on
    // again, while here it stays off.
    for (int i = 0; i < 2; ++i)
        dispatch_command(cmd_toggle_autoprayer);
    EXPECT_FALSE(current_options.autoprayer_on);
    EXPECT_EQ(last_text(), "Those worshipping Nemelex Xobeh don't need to autopray.");
}

TEST_F(dispatch, state_commands_take_no_time) {
    dispatch_command(cmd_pickup_here_later);
    EXPECT_TRUE(autopickup_pending);
    current_options.show_more_prompts = true;
    dispatch_command(cmd_more_prompts_off);
    EXPECT_FALSE(current_options.show_more_prompts);
    dispatch_command(cmd_more_prompts_on);
    EXPECT_TRUE(current_options.show_more_prompts);
    // Checked once at the end, this covers all three commands, as nothing in between clears the
    // flag.
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(dispatch, maps_are_refused_where_the_player_cannot_know_the_way) {
    you.level_type = 1;  // the labyrinth
    dispatch_command(cmd_level_map);
    dispatch_command(cmd_clear_level_map);
    dispatch_command(cmd_travel);
    // Three commands were sent but two lines are expected, so one of the refusals is silent.
    EXPECT_EQ(printed(), (std::vector<std::string>{"It would help if you knew where you were, first.",
                                                   "Sorry, you can't auto-travel out of here."}));
    you.level_type = 0;
    // The cell carries two marks, seen and detected item. Clearing the map removes the detected
    // item but keeps the cell as seen.
    current_level.map_memory[60][60].flags = MAP_SEEN | MAP_DETECTED_ITEM;
    dispatch_command(cmd_clear_level_map);
    EXPECT_EQ(last_text(), "Clearing level map.");
    EXPECT_EQ(current_level.map_memory[60][60].flags, MAP_SEEN);
}

TEST(command_direction, groups_of_eight_share_their_directions) {
    const struct {
        command_id move;
        hex_vec direction;
    } rows[] = {
        {cmd_move_west, -hex_dir_east},           {cmd_move_east, hex_dir_east},
        {cmd_move_northwest, hex_dir_northwest}, {cmd_move_southwest, hex_dir_southwest},
        {cmd_move_northeast, -hex_dir_southwest}, {cmd_move_southeast, -hex_dir_northwest},
    };
    // The six rows are the six neighbours of a hex cell. Opposite ones are written as negatives:
    // west is minus east, northeast is minus southwest.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.move);
        for (int block = 0; block < 3; ++block) {
            // Three groups of commands follow each other at a distance of 8, so adding 8 or 16 to
            // a move gives the command of another group with the same direction.
            const auto command = static_cast<command_id>(row.move + 8 * block);
            EXPECT_TRUE(is_direction_command(command));
            EXPECT_EQ(command_direction(command), row.direction);
        }
    }
    // 1003 and 1004 come back as 1011 and 1012, then as 1019 and 1020: six directions leave two
    // numbers of each group of eight without one, and these must not pass as directions.
    for (int unused : {1001, 1003, 1004, 1011, 1012, 1019, 1020, 1026})
        EXPECT_FALSE(is_direction_command(static_cast<command_id>(unused))) << unused;
}

TEST_F(dispatch, experience_counts_the_points_to_go_and_the_play_time) {
    you.species = SPECIES_HUMAN;
    std::strcpy(you.class_name_text, "Fighter");
    you.experience_level = 1;
    // Level 2 needs 10 points, so 9 leaves 1 and the text says "point"; with 0 further down it
    // says "10 points".
    you.experience = 9;
    you.real_time = 70;
    you.start_time = 1000;
    you.num_turns = 42;
    // The play time adds the 70 seconds saved earlier to the time since the start, 4600 - 1000 =
    // 3600. That makes 3670 seconds, printed as 01:01:10.
    show_experience(1000 + 3600);
    EXPECT_EQ(printed(), (std::vector<std::string>{"You are a level 1 Human Fighter.",
                                                   "Level 2 requires 10 experience (1 point to go!)",
                                                   "Play time: 01:01:10 (42 turns)"}));
    messages.history.clear();
    you.experience = 0;
    // A saved time of -1 leaves the play time line out, so only two lines are expected.
    you.real_time = -1;
    show_experience(0);
    EXPECT_EQ(printed(), (std::vector<std::string>{"You are a level 1 Human Fighter.",
                                                   "Level 2 requires 10 experience (10 points to go!)"}));
}

TEST_F(dispatch, experience_stops_at_level_27) {
    you.species = SPECIES_HUMAN;
    you.experience_level = 27;
    // Without the play time the three lines are the level and the two remarks that replace the
    // points to go.
    you.real_time = -1;
    show_experience(0);
    const auto texts = printed();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "I'm sorry, level 27 is as high as you can go.");
    EXPECT_EQ(texts[2], "With the way you've been playing, I'm surprised you got this far.");
}

TEST_F(dispatch, an_equipped_artefact_that_prevents_spells_stops_casting) {
    item_record item;
    // The artefact is looked up by its property, not by a fixed row, so the test does not depend
    // on the table's order. If no row has the property, the check after the loop stops the test.
    for (int row = 0; row < 100; ++row) {
        item = item_record();
        if (make_unrandom_artefact(item, row) && artefact_property(item, ARTP_PREVENT_SPELLCASTING) != 0)
            break;
    }
    ASSERT_NE(artefact_property(item, ARTP_PREVENT_SPELLCASTING), 0);
    item.quantity = 1;
    you.inventory[3] = item;
    // A weapon goes into the weapon slot and anything else counts as body armour. The slot holds
    // the inventory index 3, not the item.
    you.equipment[item.item_class == ICLASS_WEAPON ? EQ_WEAPON : EQ_BODY_ARMOUR] = 3;
    current_options.tutorial.tutorial_hints_left = 1;
    dispatch_command(cmd_cast_spell);
    EXPECT_EQ(last_text(), "Something interferes with your magic!");
    // The tutorial is on, so a cast would have been counted; 0 shows that the artefact stops it
    // before that.
    EXPECT_EQ(current_options.tutorial.tutorial_spell_count, 0);
    // The search above made artefacts, and the record of those already created is shared, so it is
    // cleared for the tests that follow.
    clear_unrandart_created();
}
