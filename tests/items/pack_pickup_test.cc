/*
 * Puts one pile of items on a floor cell, moves part or all of it through move_item_to_pack and
 * compares both ends of the move. The return value is the number taken, and what is left must
 * still be on the floor record. The tests work on the shared globals you and current_level, so
 * within one test each call starts from the state the last one left.
 */
#include "items/pack_pickup.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "level_fixture.h"
#include "player/player_burden.h"

namespace {

class pack_pickup : public level_fixture {
protected:
    pack_pickup() { you.strength = 10; }

    static item_record& floor_item(int index, item_class_type item_class, int kind, int quantity) {
        item_record& item = make_item(index, item_class, kind, quantity);
        stack(40, 40, {index});
        return item;
    }
};

}  // namespace

TEST_F(pack_pickup, gold_goes_to_the_purse) {
    floor_item(1, ICLASS_GOLD, 0, 30);
    EXPECT_EQ(move_item_to_pack(1, 12, false), 12);
    EXPECT_EQ(you.gold, 12);
    EXPECT_EQ(current_level.items[1].quantity, 18);
    EXPECT_EQ(printed().back(), "You pick up 12 gold pieces.");
    // A count of 0 takes the rest of the pile, 30 - 12 = 18, which empties the cell's chain.
    EXPECT_EQ(move_item_to_pack(1, 0, true), 18);
    EXPECT_EQ(current_level.item_grid[40][40], NO_ITEM);
}

TEST_F(pack_pickup, a_new_item_takes_a_slot_and_an_equal_one_joins_its_stack) {
    floor_item(1, ICLASS_POTION, POT_HEALING, 2);
    EXPECT_EQ(move_item_to_pack(1, -1, true), 2);
    const item_record& carried = you.inventory[0];
    EXPECT_EQ(carried.quantity, 2);
    EXPECT_EQ(carried.x, -1);
    EXPECT_EQ(carried.link, 0);
    EXPECT_EQ(carried.pack_letter, 'a');
    EXPECT_TRUE(item_origin_recorded(carried));
    EXPECT_EQ(current_level.item_grid[40][40], NO_ITEM);
    EXPECT_TRUE(you.turn_is_over);

    item_record& more = floor_item(2, ICLASS_POTION, POT_HEALING, 3);
    more.inscription = "heal";
    // Asking for 1 of 3 raises the carried stack from 2 to 3 and leaves 2. The inscription, set
    // just on the floor item, passes to the carried stack.
    EXPECT_EQ(move_item_to_pack(2, 1, true), 1);
    EXPECT_EQ(you.inventory[0].quantity, 3);
    EXPECT_EQ(you.inventory[0].inscription, "heal");
    EXPECT_EQ(more.quantity, 2);
}

TEST_F(pack_pickup, weight_and_slots_limit_what_is_taken) {
    item_record& rocks = floor_item(1, ICLASS_MISSILE, MI_LARGE_ROCK, 40);
    const int mass = item_unit_mass(rocks);
    ASSERT_GT(mass, 0);
    // Integer division rounds down to whole rocks. The check that fit is below 40 makes sure the
    // next call really has to split the pile.
    const int fit = carrying_capacity(BS_OVERLOADED) / mass;
    ASSERT_LT(fit, 40);
    EXPECT_EQ(move_item_to_pack(1, -1, false), fit);
    EXPECT_EQ(rocks.quantity, 40 - fit);
    EXPECT_EQ(printed().front(), "You can only carry some of what is here.");
    // No weight is left, so the answer is 0; a pack without a free slot answers -1 further down.
    EXPECT_EQ(move_item_to_pack(1, -1, true), 0);

    for (item_record& item : you.inventory)
        item.reset();
    // Burden goes back to zero so that the refusal below can come from the slots alone.
    you.burden = 0;
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        you.inventory[slot].item_class = ICLASS_WEAPON;
        you.inventory[slot].quantity = 1;
    }
    floor_item(2, ICLASS_WEAPON, WPN_DAGGER, 1);
    EXPECT_EQ(move_item_to_pack(2, 1, true), -1);
    EXPECT_TRUE(item_record_in_use(current_level.items[2]));
}
