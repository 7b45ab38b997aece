/*
 * Drives the zap, inscribe and examine commands with scripted key presses and checks the messages,
 * item records and turn flag they leave behind. A test puts an item into a pack slot, queues the
 * letter of that slot together with the answers to later questions, and then runs the command,
 * which reads them in that order. Two tests bypass the keyboard and sample the aiming and zap-type
 * functions many times, since their results are random.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/hex_geometry.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/inscribe_examine.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/zap_command.h"
#include "names/skill_names.h"
#include "pack_fixture.h"
#include "world/player.h"

namespace {

// More prompts are switched off so that the queued keys go to the questions a test has in mind.
// The history is emptied so that a message check sees what the test itself printed.
class item_commands : public pack_fixture {
protected:
    item_commands() {
        current_options.show_more_prompts = false;
        messages.history.clear();
    }
};

}  // namespace

// The charge count in plus is 0, and trying the wand overwrites plus2, here 3, with -1. The
// message is the same one a non-wand gives, so the turn flag is what tells the two cases apart.
TEST_F(item_commands, an_empty_wand_is_marked_and_spends_the_turn) {
    item_record& wand = carry(0, loose_item(ICLASS_WAND, WAND_FLAME, {.plus = 0, .plus2 = 3}));
    keys("a");
    run([] { zap_command(); });
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    EXPECT_EQ(wand.plus2, -1);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(item_commands, zapping_what_is_no_wand_takes_no_time) {
    carry(0, loose_item(ICLASS_POTION, POT_WATER));
    keys("a");
    run([] { zap_command(); });
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(item_commands, zapping_at_a_cell_spends_a_charge_and_tells_what_is_left) {
    set_kind_id_state(ICLASS_WAND, WAND_MAGIC_DARTS, ID_KNOWN);
    item_record& wand = carry(0, loose_item(ICLASS_WAND, WAND_MAGIC_DARTS, {.flags = IFLAG_PLUSES_KNOWN, .plus = 2}));
    // The darts are aimed at the player's own cell, so the hit points must be high enough to
    // outlast them.
    you.hp = you.hp_max = 200;
    // The wand, then "." on the player's own cell and a capital yes to the question.
    keys("a.Y");
    run([] { zap_command(); });
    // One zap takes plus from 2 to 1, and plus2 ends at 1.
    EXPECT_EQ(wand.plus, 1);
    EXPECT_EQ(wand.plus2, 1);
    EXPECT_TRUE(was_printed("This wand has 1 charge left."));
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(item_commands, without_evocations_unknown_charges_stay_hidden) {
    set_kind_id_state(ICLASS_WAND, WAND_MAGIC_DARTS, ID_KNOWN);
    you.skills[SKILL_EVOCATIONS] = 0;
    you.hp = you.hp_max = 200;
    // Each round puts a fresh wand with 5 charges into slot 0 and zaps it once, so the count after
    // the loop is 5 - 1 = 4 and not 5 - 10.
    for (int i = 0; i < 10; ++i) {
        carry(0, loose_item(ICLASS_WAND, WAND_MAGIC_DARTS, {.plus = 5}));
        keys("a.Y");
        run([] { zap_command(); });
    }
    EXPECT_EQ(you.inventory[0].plus, 4);
    EXPECT_EQ(you.inventory[0].flags & IFLAG_PLUSES_KNOWN, 0u);
}

TEST_F(item_commands, a_cancelled_aim_keeps_the_charge) {
    item_record& wand = carry(0, loose_item(ICLASS_WAND, WAND_FLAME, {.plus = 3}));
    // The letter picks the wand and escape then answers the aiming question, before a charge or
    // the turn is spent.
    keys("a\x1b");
    run([] { zap_command(); });
    EXPECT_EQ(wand.plus, 3);
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(item_commands, a_confused_aim_stays_inside_the_level) {
    const coord_def corners[] = {{0, 0}, {2, 2}, {111, 111}, {109, 3}, {55, 55}};
    for (const coord_def& from : corners) {
        // Packs both coordinates into one number for the failure text: (109, 3) shows as 109003.
        SCOPED_TRACE(from.x * 1000 + from.y);
        for (int i = 0; i < 200; ++i) {
            const coord_def aim = confused_aim(from);
            EXPECT_TRUE(in_bounds(aim));
            // The distance is measured from the starting column after it is pulled into 2 to 109.
            // From (0, 0) the base is 2, so aim.x may be at most 8; from (111, 111) the base is
            // 109 and aim.x is at least 103.
            EXPECT_LE(std::abs(aim.x - std::clamp(from.x, 2, 109)), 6);
        }
    }
}

TEST_F(item_commands, random_effects_fire_only_real_zap_types) {
    for (int i = 0; i < 500; ++i) {
        const int zap = wand_zap_type(WAND_RANDOM_EFFECTS);
        // Enslavement's 21 belongs to the accepted set, while disintegration's 46, checked below,
        // does not and would fail here.
        EXPECT_TRUE((zap >= 0 && zap < 16) || zap == 17 || zap == 21) << zap;
    }
    EXPECT_EQ(wand_zap_type(WAND_ENSLAVEMENT), 21);
    EXPECT_EQ(wand_zap_type(WAND_DISINTEGRATION), 46);
    EXPECT_EQ(wand_zap_type(WAND_FIREBALL), 12);
}

TEST_F(item_commands, an_inscription_keeps_percent_signs_as_typed) {
    item_record& dagger = carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    // The percent sequences would be taken as directives if the text were ever used as a printf
    // format. The three spaces before the return key are dropped, while the one inside the text
    // stays.
    keys("a%s%d%n 100%   \r");
    run([] { inscribe_command(); });
    EXPECT_EQ(dagger.inscription, "%s%d%n 100%");
    EXPECT_TRUE(you.wield_change);
    EXPECT_FALSE(you.turn_is_over);
    // The name with its inscription reaches the message window as it is.
    messages.history.clear();
    // Escape leaves the second inscribing without a change. The history was emptied first, so the
    // name has to be printed again by this run.
    keys("a\x1b");
    run([] { inscribe_command(); });
    EXPECT_NE(item_display_name(dagger, DESC_INVENTORY).find("%s%d%n 100%"), std::string::npos);
    EXPECT_TRUE(on_screen(item_display_name(dagger, DESC_INVENTORY)));
}

TEST_F(item_commands, an_inscription_of_spaces_clears_it) {
    item_record& dagger = carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    dagger.inscription = "old";
    // Trimming leaves nothing of the three spaces, and that empty result replaces "old" instead of
    // counting as a cancel.
    keys("a   \r");
    run([] { inscribe_command(); });
    EXPECT_EQ(dagger.inscription, "");
}

TEST_F(item_commands, an_inscription_holds_at_most_the_buffer) {
    item_record& dagger = carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    keys("a" + std::string(100, 'x') + "\r");
    run([] { inscribe_command(); });
    // Of the 100 characters typed the first 78 are kept; the rest are dropped without an error.
    EXPECT_EQ(dagger.inscription, std::string(78, 'x'));
}

TEST_F(item_commands, nothing_to_inscribe_is_said) {
    // Called without queued keys: with nothing carried, the command has to answer before it asks
    // for an item.
    inscribe_command();
    EXPECT_TRUE(was_printed("You don't have anything to inscribe."));
}

TEST_F(item_commands, examining_shows_the_item_and_takes_no_time) {
    const item_record& dagger = carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    keys("a");
    run([] { examine_command(); });
    EXPECT_TRUE(on_screen(item_display_name(dagger, DESC_INVENTORY_EQUIP)));
    EXPECT_TRUE(on_screen("A short blade for stabbing, light and quick in the hand."));
    keys("a ");
    run([] { examine_command(); });
    EXPECT_FALSE(you.turn_is_over);
    keys("\x1b");
    run([] { examine_command(); });
    EXPECT_TRUE(was_printed("Okay, then."));
}
