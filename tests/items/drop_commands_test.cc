/*
 * Drops items from the pack directly, through the scripted command and through the multidrop list,
 * and checks the emptied slot, the floor, the messages and the turn. A plain item falls within the
 * call. Worn armour and a selection of several items are put in the activity queue instead, and
 * the tests then call the finishing functions themselves in place of the queue.
 */
#include "items/drop_commands.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "names/activity_kinds.h"
#include "pack_fixture.h"

namespace {

class drop_commands : public pack_fixture {};

}  // namespace

TEST_F(drop_commands, the_wielded_stack_says_empty_handed_before_the_drop) {
    carry(2, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    you.equipment[EQ_WEAPON] = 2;
    // The name is built first, because the drop empties the slot it is read from.
    const std::string dropped = "You drop " + item_display_name(you.inventory[2], DESC_NOCAP_A) + ".";
    // A quantity of -1 stands for the whole stack.
    EXPECT_TRUE(drop_pack_item(2, -1, false));
    EXPECT_TRUE(printed_in_order({"You are now empty-handed.", dropped}));
    EXPECT_FALSE(item_record_in_use(you.inventory[2]));
    const std::vector<int> here = chain_of(40, 40);
    ASSERT_EQ(here.size(), 1u);
    // On the floor the item remembers the letter of slot 2.
    EXPECT_EQ(current_level.items[here[0]].pack_letter, 'c');
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(drop_commands, a_cursed_weapon_refuses_and_takes_no_time) {
    carry(0, loose_item(ICLASS_WEAPON, WPN_MACE));
    curse_item(you.inventory[0]);
    you.equipment[EQ_WEAPON] = 0;
    keys("a");
    drop_command();
    EXPECT_TRUE(was_printed("That object is stuck to you!"));
    EXPECT_TRUE(item_record_in_use(you.inventory[0]));
    EXPECT_FALSE(you.turn_is_over);
    // A slot number at the end of the pack and a negative one are both refused.
    EXPECT_FALSE(drop_pack_item(ENDOFPACK, 1, false));
    EXPECT_FALSE(drop_pack_item(-3, 1, false));
}

TEST_F(drop_commands, deep_water_swallows_the_item_with_a_splash) {
    carry(0, loose_item(ICLASS_POTION, POT_HEALING));
    current_level.feature_grid[40][40] = static_cast<dungeon_feature_type>(62);
    const std::string dropped = "You drop " + item_display_name(you.inventory[0], DESC_NOCAP_A) + ".";
    EXPECT_TRUE(drop_pack_item(0, -1, false));
    EXPECT_TRUE(printed_in_order({dropped, "You hear a splash."}));
    EXPECT_EQ(current_level.item_grid[40][40], NO_ITEM);
}

TEST_F(drop_commands, worn_armour_is_taken_off_first_with_easy_unequip) {
    carry(0, loose_item(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR));
    you.equipment[EQ_BODY_ARMOUR] = 0;
    current_options.easy_unequip = false;
    EXPECT_FALSE(drop_pack_item(0, -1, false));
    EXPECT_TRUE(newest_message_is("You will have to take that off first."));
    current_options.easy_unequip = true;
    // False again, though the drop will follow: taking the armour off comes first, so both steps
    // are queued.
    EXPECT_FALSE(drop_pack_item(0, -1, false));
    ASSERT_EQ(you.activity_queue.size(), 2u);
    EXPECT_EQ(you.activity_queue[0].kind, ACT_ARMOUR_OFF);
    EXPECT_EQ(you.activity_queue[1].kind, ACT_DROP_ITEM);
    finish_item_drop(0, 1);
    EXPECT_FALSE(item_record_in_use(you.inventory[0]));
}

TEST_F(drop_commands, several_items_go_to_the_multidrop_list_in_drop_order) {
    carry(0, loose_item(ICLASS_WEAPON, WPN_DAGGER));
    carry(1, loose_item(ICLASS_POTION, POT_HEALING));
    carry(2, loose_item(ICLASS_SCROLL, SCR_IDENTIFY));
    you.equipment[EQ_WEAPON] = 0;
    // The ? opens the menu, a, b and c select, and Enter accepts.
    keys("?abc\r");
    drop_command();
    ASSERT_EQ(multidrop_list.size(), 3u);
    // Slot 0 holds the wielded dagger, so it goes last, after the unequipped slots 1 and 2.
    EXPECT_EQ(multidrop_list[0].slot, 1);
    EXPECT_EQ(multidrop_list[1].slot, 2);
    EXPECT_EQ(multidrop_list[2].slot, 0);
    ASSERT_EQ(you.activity_queue.size(), 1u);
    EXPECT_EQ(you.activity_queue.front().kind, ACT_MULTIDROP);
    EXPECT_EQ(you.activity_queue.front().duration, 3);
    drop_next_multidrop_entry();
    EXPECT_FALSE(item_record_in_use(you.inventory[1]));
    EXPECT_EQ(multidrop_list.size(), 2u);
    // The scroll leaves the pack some other way, and the clean-up must remove its entry and keep
    // the dagger's.
    you.inventory[2].reset();
    discard_dropped_multidrop_entries();
    ASSERT_EQ(multidrop_list.size(), 1u);
    EXPECT_EQ(multidrop_list[0].slot, 0);
}
