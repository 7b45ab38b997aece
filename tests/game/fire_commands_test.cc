/*
 * Runs the fire and throw commands against a goblin three cells east, with the answers to their
 * prompts queued as keys beforehand. The fire command chooses its missile by the fire order and
 * the quiver, and the throw command asks for an item; both then aim with the cursor. Success or
 * refusal is read from the messages, the stack sizes, the quiver and whether the turn was spent.
 */
#include "game/fire_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "items/fire_order_search.h"
#include "items/item_kinds.h"
#include "options/option_values.h"
#include "../support/throw_level.h"
#include "world/player.h"

namespace {

// A control key sends its letter's place in the alphabet: N is 14, P is 16.
constexpr int ctrl_n = 14;
constexpr int ctrl_p = 16;

class fire_commands : public throw_level {
protected:
    void SetUp() override {
        throw_level::SetUp();
        current_options.fire_items_start = 0;
        // With darts alone in the order, stones are never suitable for the fire command. Default
        // targeting is off so that the cursor starts on the player and three steps east reach the
        // goblin.
        current_options.fire_order = {FIRE_DART};
        current_options.default_target = false;
        make(0, mons_goblin, east(3));
    }
    // Keys that walk the cursor onto the goblin and fire.
    void aim_at_goblin() { type_keys({'l', 'l', 'l', '.'}); }
};

TEST_F(fire_commands, without_a_fire_item_nothing_is_fired) {
    carry(0, ICLASS_MISSILE, MI_STONE, 5);
    fire_command();
    EXPECT_TRUE(was_printed("No suitable missiles."));
    EXPECT_FALSE(you.turn_is_over);
    // With an empty order even darts do not qualify. The history is cleared before the second call
    // so that the first refusal cannot pass for it.
    current_options.fire_order.clear();
    carry(1, ICLASS_MISSILE, MI_DART, 5);
    messages.history.clear();
    fire_command();
    EXPECT_TRUE(only_message_is("No suitable missiles."));
}

TEST_F(fire_commands, refusals_take_no_time) {
    carry(0, ICLASS_MISSILE, MI_DART, 5);
    you.duration[DURATION_BERSERK] = 10;
    fire_command();
    throw_command();
    EXPECT_TRUE(printed_in_order({"You are too berserk!", "You are too berserk!"}));
    you.duration[DURATION_BERSERK] = 0;

    // Escape at the aiming prompt calls the shot off, and the stack must keep all 5 darts.
    type_keys({27});
    fire_command();
    EXPECT_TRUE(newest_message_is("Okay, then."));
    EXPECT_EQ(you.inventory[0].quantity, 5);
    EXPECT_FALSE(you.turn_is_over);

    you.inventory[0].reset();
    throw_command();
    EXPECT_TRUE(newest_message_is("You aren't carrying anything."));
}

TEST_F(fire_commands, fire_shoots_the_first_item_at_the_chosen_cell) {
    carry(2, ICLASS_MISSILE, MI_DART, 5);
    aim_at_goblin();
    fire_command();
    EXPECT_TRUE(was_printed("Firing: c - 5 darts"));
    EXPECT_TRUE(was_printed("You throw a dart."));
    EXPECT_EQ(you.inventory[2].quantity, 4);
    EXPECT_TRUE(you.turn_is_over);
    // Firing the first choice without changing it leaves the quiver unset.
    EXPECT_EQ(you.quiver, -1);
}

TEST_F(fire_commands, ctrl_n_and_ctrl_p_change_the_missile_and_a_stack_becomes_the_quiver) {
    carry(0, ICLASS_MISSILE, MI_DART, 5);
    carry(3, ICLASS_MISSILE, MI_DART, 1, {0, 1});
    carry(4, ICLASS_MISSILE, MI_DART, 3, {0, 2});
    // Ctrl-N twice: slot 3, then 4; Ctrl-P back to 3 and Ctrl-N again to 4.
    type_keys({ctrl_n, ctrl_n, ctrl_p, ctrl_n});
    aim_at_goblin();
    fire_command();
    // The line names slot a, the choice before any key; the dart that flies comes from slot 4,
    // whose stack drops from 3 to 2.
    EXPECT_TRUE(was_printed("Firing (^N/^P - change): a - 5 darts"));
    EXPECT_EQ(you.inventory[4].quantity, 2);
    EXPECT_EQ(you.inventory[0].quantity, 5);
    EXPECT_EQ(you.quiver, 4);

    // Now the quiver is tried first; a single dart chosen while aiming is fired but not quivered.
    you.turn_is_over = false;
    // One step back from the quivered slot 4 reaches slot 3. Its last dart is thrown, so the slot
    // falls empty, and the quiver must go on pointing at 4.
    type_keys({ctrl_p});
    aim_at_goblin();
    fire_command();
    EXPECT_FALSE(item_record_in_use(you.inventory[3]));
    EXPECT_EQ(you.quiver, 4);
}

TEST_F(fire_commands, with_one_candidate_the_firing_line_offers_no_change) {
    carry(0, ICLASS_MISSILE, MI_DART, 5);
    // With nothing to change to, both keys must be taken without ending the aim or moving to an
    // empty slot.
    type_keys({ctrl_n, ctrl_p});
    aim_at_goblin();
    fire_command();
    EXPECT_TRUE(was_printed("Firing: a - 5 darts"));
    EXPECT_EQ(you.inventory[0].quantity, 4);
}

TEST_F(fire_commands, question_mark_shows_the_targeting_help_and_aiming_goes_on) {
    carry(0, ICLASS_MISSILE, MI_DART, 5);
    fire_target_behaviour behaviour(0);
    // Escape closes the help screen. It must be queued first, or the help would wait for a key.
    type_keys({27});
    EXPECT_EQ(behaviour.get_command('?'), cmd_target_none);
    // Asking for the redraw also clears the request, so the second call answers no.
    EXPECT_TRUE(behaviour.should_redraw());
    EXPECT_FALSE(behaviour.should_redraw());
    EXPECT_EQ(behaviour.get_command('.'), cmd_target_select);
}

TEST_F(fire_commands, throw_asks_for_any_item_and_refuses_what_is_held_fast) {
    carry(0, ICLASS_WEAPON, WPN_DAGGER, 1, {IFLAG_CURSED});
    wield(0);
    carry(1, ICLASS_ARMOUR, ARM_LEATHER_ARMOUR);
    you.equipment[EQ_BODY_ARMOUR] = 1;
    carry(2, ICLASS_MISSILE, MI_STONE, 3);
    // Letters name inventory slots: a is the cursed dagger in hand, b the armour worn, c the
    // stones. Stones are missing from the fire order, yet throw accepts them.
    type_keys({'a'});
    throw_command();
    EXPECT_TRUE(was_printed("Throw which item? (* to show all)"));
    EXPECT_TRUE(newest_message_is("That thing is stuck to your hand!"));
    type_keys({'b'});
    throw_command();
    EXPECT_TRUE(newest_message_is("You are wearing that object!"));
    EXPECT_FALSE(you.turn_is_over);
    type_keys({'c'});
    aim_at_goblin();
    throw_command();
    EXPECT_TRUE(was_printed("You throw a stone."));
    EXPECT_EQ(you.inventory[2].quantity, 2);
    EXPECT_TRUE(you.turn_is_over);
}

}  // namespace
