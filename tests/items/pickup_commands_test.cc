/*
 * Runs the pickup command, the single-item pickup and the pickup on arrival against piles on cell
 * (40, 40), with the player's answers queued as keys. Each test builds its item records first,
 * chains them on the cell with stack, and then acts. Results are read from the inventory, the
 * chain left on the cell, the messages and whether the turn was used.
 */
#include "items/pickup_commands.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "pack_fixture.h"
#include "player/player_burden.h"

namespace {

class pickup_commands : public pack_fixture {
protected:
    // This only fills the record. The caller must chain it with stack, which lets several records
    // share one cell in a chosen order.
    static item_record& floor_item(int index, item_class_type item_class, int kind, int quantity = 1) {
        return make_item(index, item_class, kind, quantity);
    }
};

}  // namespace

TEST_F(pickup_commands, one_item_is_taken_at_once) {
    floor_item(1, ICLASS_POTION, POT_HEALING, 2);
    stack(40, 40, {1});
    // No key is queued, because a lone item raises no question.
    pickup_command();
    EXPECT_EQ(you.inventory[0].quantity, 2);
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_EQ(current_level.item_grid[40][40], NO_ITEM);
}

TEST_F(pickup_commands, several_items_are_asked_one_by_one) {
    floor_item(1, ICLASS_POTION, POT_HEALING);
    floor_item(2, ICLASS_SCROLL, SCR_IDENTIFY);
    floor_item(3, ICLASS_WEAPON, WPN_DAGGER);
    stack(40, 40, {1, 2, 3});
    // The question is composed before the command runs, while record 2 still describes the scroll
    // that is about to be taken.
    const std::string second = "Pick up " + item_display_name(current_level.items[2], DESC_NOCAP_A) + "? (y/n/a/*?g,/q)";
    // The keys answer in chain order: n leaves item 1, y takes item 2, q stops at item 3. That is
    // why 1 and 3 remain.
    keys("nyq");
    pickup_command();
    EXPECT_TRUE(was_printed("There are several objects here."));
    EXPECT_TRUE(was_printed(second));
    EXPECT_EQ(you.inventory[0].item_class, ICLASS_SCROLL);
    EXPECT_EQ(chain_of(40, 40), (std::vector<int>{1, 3}));
}

TEST_F(pickup_commands, a_question_can_hand_over_to_the_menu) {
    current_options.pickup_mode = -1;
    floor_item(1, ICLASS_POTION, POT_HEALING);
    floor_item(2, ICLASS_SCROLL, SCR_IDENTIFY);
    stack(40, 40, {1, 2});
    // The comma answers the first question by opening the menu, a and b select the two items, and
    // return confirms.
    keys(",ab\r");
    run([] { pickup_command(); });
    EXPECT_TRUE(item_record_in_use(you.inventory[0]));
    EXPECT_TRUE(item_record_in_use(you.inventory[1]));
    EXPECT_EQ(current_level.item_grid[40][40], NO_ITEM);
}

TEST_F(pickup_commands, weight_and_slots_refuse_with_their_messages) {
    item_record& rocks = floor_item(1, ICLASS_MISSILE, MI_LARGE_ROCK, 1);
    stack(40, 40, {1});
    // With the burden already at the limit, even a single rock is too heavy.
    you.burden = carrying_capacity(BS_OVERLOADED);
    EXPECT_FALSE(pickup_single_item(1, -1));
    EXPECT_TRUE(newest_message_is("You can't carry that much weight."));
    // Weight is ruled out again, so the next refusal must come from slots filled with daggers,
    // which a rock cannot join.
    you.burden = 0;
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        carry(slot, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    EXPECT_FALSE(pickup_single_item(1, -1));
    EXPECT_TRUE(newest_message_is("You can't carry that many items."));
    EXPECT_TRUE(item_record_in_use(rocks));
    // Indices outside the item array and the NO_ITEM marker are answered with false.
    EXPECT_FALSE(pickup_single_item(-1, 1));
    EXPECT_FALSE(pickup_single_item(MAX_ITEMS, 1));
    EXPECT_FALSE(pickup_single_item(NO_ITEM, 1));
}

TEST_F(pickup_commands, the_net_that_holds_the_player_stays_and_answers_false) {
    item_record& net = floor_item(1, ICLASS_MISSILE, MI_THROWING_NET);
    // The stationary mark is what makes this net the one holding the player; the refusal costs no
    // turn.
    set_net_stationary(net);
    stack(40, 40, {1});
    EXPECT_FALSE(pickup_single_item(1, -1));
    EXPECT_TRUE(newest_message_is("You cannot pick up the net that holds you!"));
    EXPECT_TRUE(item_record_in_use(net));
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(pickup_commands, arrival_picks_up_what_autopickup_wants) {
    current_options.autopickup_on = true;
    // The option is a bit mask indexed by item class. The weapon bit stays clear, so the dagger is
    // left behind.
    current_options.autopickups = 1 << ICLASS_POTION;
    floor_item(1, ICLASS_POTION, POT_HEALING);
    floor_item(2, ICLASS_WEAPON, WPN_DAGGER);
    stack(40, 40, {1, 2});
    autopickup_pending = true;
    pickup_on_arrival();
    EXPECT_FALSE(autopickup_pending);
    EXPECT_EQ(you.inventory[0].item_class, ICLASS_POTION);
    EXPECT_EQ(chain_of(40, 40), (std::vector<int>{2}));
    EXPECT_TRUE(you.turn_is_over);
}
