/*
 * Types a key, runs the shout command, and checks the printed lines, the pet target and whether
 * the turn was spent. Shouting for attention ends the turn, while the refusals and the order to
 * attack tested here do not. Tests that loop over rows call SetUp again, so that one row's form,
 * target or messages do not reach the next.
 */
#include "game/shout_command.h"

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "options/option_values.h"
#include "player/shout_verb.h"
#include "player/transformation_type.h"
#include "view/view_drawing.h"
#include "world/monster_type_ids.h"

namespace {

class shout_command_test : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        draw_view_window(false, false);
        // Cleared last, so that nothing printed during the setup counts as output of the command.
        messages.history.clear();
    }
};

TEST_F(shout_command_test, the_form_chooses_the_verb_and_its_loudness) {
    struct row {
        int form;
        const char* verb;
        int loudness;
    };
    // The statue expects the same verb and loudness as no transformation: not every form has a
    // voice of its own.
    const row rows[] = {{TRAN_NONE, "yell", 12}, {TRAN_DRAGON, "roar", 18}, {TRAN_SPIDER, "hiss", 8},
                        {TRAN_STATUE, "yell", 12}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.verb);
        SetUp();
        you.attribute[ATTR_TRANSFORMATION] = static_cast<unsigned char>(r.form);
        EXPECT_STREQ(player_shout_verb(), r.verb);
        EXPECT_EQ(player_shout_loudness(), r.loudness);
        type_keys({'!'});
        shout_command();
        EXPECT_TRUE(you.turn_is_over);
        EXPECT_TRUE(was_printed(std::string("You ") + r.verb + " for attention!"));
        EXPECT_EQ(last_printed_channel(), MSGCH_SOUND);
    }
}

TEST_F(shout_command_test, silence_stops_everything_but_its_message) {
    // No key is typed in this test, so the refusal has to come before the command asks for one.
    you.duration[DURATION_SILENCE] = 10;
    shout_command();
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"You are unable to make a sound!"});
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(shout_command_test, a_berserk_player_gets_no_orders) {
    you.duration[DURATION_BERSERK] = 10;
    // The order keys are refused even when typed blind, without the menu line that offers them.
    for (int key : {'a', 'p'}) {
        SCOPED_TRACE(key);
        messages.history.clear();
        type_keys({key});
        shout_command();
        EXPECT_FALSE(was_printed(" a - Order allies to attack a monster"));
        EXPECT_TRUE(was_printed("You are too berserk!"));
        EXPECT_EQ(you.pet_target, NO_MONSTER);
        EXPECT_FALSE(you.turn_is_over);
    }
}

TEST_F(shout_command_test, the_previous_target_is_offered_only_in_view) {
    struct row {
        coord_def cell;
        bool offered;
    };
    const row rows[] = {{coord_def(58, 55), true}, {coord_def(100, 100), false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.offered);
        SetUp();
        make(4, MONS_GOBLIN, r.cell, BEH_WANDER);
        // Drawn again because the goblin was made after the setup drew the view.
        draw_view_window(false, false);
        you.previous_target = 4;
        type_keys({'p'});
        shout_command();
        EXPECT_EQ(was_printed(" p - Order allies to attack your previous target"), r.offered);
        // The same key gives the order only when it was offered: the goblin in slot 4 becomes the
        // pet target, or the key counts as no choice and the target stays unset.
        EXPECT_EQ(you.pet_target, r.offered ? 4 : NO_MONSTER);
        EXPECT_EQ(was_printed("Attack!"), r.offered);
        EXPECT_EQ(was_printed("You hold your tongue."), !r.offered);
        EXPECT_FALSE(you.turn_is_over);
    }
}

}  // namespace
