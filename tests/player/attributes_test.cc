// Attributes: changes with their messages, bonuses, the level-gain choice and the weapon warning.
#include <gtest/gtest.h>

#include "names/mutation_type.h"
#include "player/attribute_increase.h"
#include "player/stat_bonus.h"
#include "player/stat_modify.h"
#include "player/transformation_type.h"
#include "player/weapon_stat_warning.h"
#include "player_fixture.h"

namespace {

class attributes : public player_fixture {
protected:
    // With each attribute and its maximum at 10, the expected values below read directly as 10
    // plus the change.
    attributes() { you.strength = you.max_strength = you.intel = you.max_intel = you.dex = you.max_dex = 10; }
};

TEST_F(attributes, changes_say_their_word_on_the_gain_or_warning_channel) {
    struct row {
        int stat, amount;
        const char* text;
        int channel;
    };
    for (const row& r : {row{STAT_STRENGTH, 1, "You feel stronger.", MSGCH_INTRINSIC_GAIN},
                         row{STAT_DEXTERITY, -1, "You feel clumsy.", MSGCH_WARN},
                         row{STAT_INTELLIGENCE, 2, "You feel clever.", MSGCH_INTRINSIC_GAIN}}) {
        SCOPED_TRACE(r.text);
        // The false asks for the message; the same argument set to true keeps the change silent in
        // the next test.
        modify_stat(r.stat, r.amount, false);
        EXPECT_EQ(printed_channel(r.text), r.channel);
    }
    EXPECT_EQ(you.strength, 11);
    // The maximum moves together with the current value, here from 10 down to 9.
    EXPECT_EQ(you.max_dex, 9);
    EXPECT_EQ(you.intel, 12);
}

TEST_F(attributes, a_quiet_random_loss_lowers_one_stat_and_its_maximum_silently) {
    modify_stat(STAT_RANDOM, -1, true);
    // Which attribute is hit is random, so the sums are compared: 30 before, 29 after. Equal sums
    // for values and maximums fit a loss that lowers both.
    EXPECT_EQ(you.strength + you.dex + you.intel, 29);
    EXPECT_EQ(you.max_strength + you.max_dex + you.max_intel, 29);
    EXPECT_TRUE(printed().empty());
}

TEST_F(attributes, bonuses_of_mutations_and_forms) {
    you.mutation[MUT_STRONG] = 3;
    you.mutation[MUT_WEAK] = 1;
    you.attribute[ATTR_TRANSFORMATION] = TRAN_DRAGON;
    // Three levels of strength less one of weakness give 2, and the dragon form adds 10, which
    // makes 12.
    EXPECT_EQ(strength_bonus(), 12);
    you.mutation[MUT_METALLIC_SCALES] = 2;
    you.mutation[MUT_AGILE] = 1;
    // The one level of agility does not make up for what two levels of metallic scales take away.
    EXPECT_EQ(dexterity_bonus(), -2);
    you.strength = 15;
    // The base value is the current one without its bonus: 15 - 12 = 3.
    EXPECT_EQ(base_stat(STAT_STRENGTH), 3);
    you.mutation[MUT_STRONG] = 20;
    // The bonus is now 20 - 1 + 10 = 29, more than the whole strength of 15. The result is held at
    // 1 and does not go negative.
    EXPECT_EQ(base_stat(STAT_STRENGTH), 1);
    // An unknown attribute number counts as no bonus and is reported in a message.
    EXPECT_EQ(stat_bonus(7), 0);
    EXPECT_TRUE(was_printed("Bad stat: 7"));
}

TEST_F(attributes, the_level_gain_choice_ignores_escape_and_ends_when_input_ends) {
    host.push_text("\x1bxI");
    EXPECT_EQ(attribute_increase(), STAT_INTELLIGENCE);
    EXPECT_EQ(you.intel, 11);
    EXPECT_TRUE(printed_in_order({"Your experience leads to an increase in your attributes!",
                                  "Increase (S)trength, (I)ntelligence, or (D)exterity? ", "You feel clever."}));
    // A hang-up ends the wait (the headless host reports it as the end of its script).
    host.push_text("\x1b\x1b");
    EXPECT_THROW(attribute_increase(), headless_input_exhausted);
    // The sum is 30 plus the one point gained above, so the wait that was broken off raised
    // nothing.
    EXPECT_EQ(you.strength + you.dex + you.intel, 31);
}

TEST_F(attributes, weapon_warnings_name_what_is_lacking) {
    struct row {
        int penalty, strength, dexterity;
        const char* text;
    };
    // The lower of the two attributes is the one named, and the wording sharpens as it falls, as
    // at 12, 8 and 6 for strength. In the last row a strength of 6 brings no warning, because a
    // penalty of -3 is too mild to mention.
    for (const row& r : {row{-4, 12, 15, "You'd be more effective with this axe if you were stronger."},
                         row{-4, 6, 15, "You have trouble swinging this axe."},
                         row{-4, 8, 15, "You have a little trouble swinging this axe."},
                         row{-5, 15, 12, "You'd be more effective with this axe if you were nimbler."},
                         row{-5, 15, 6, "Wielding this axe is fairly awkward."},
                         row{-5, 15, 9, "Wielding this axe is a little awkward."},
                         row{-3, 6, 15, ""}}) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(weapon_stat_warning_text(r.penalty, r.strength, r.dexterity, "this axe"), r.text);
    }
}

}  // namespace
