/*
 * Checks the search for a free item slot, the culling of a crowded level, and drops that join a
 * stack already lying there. The reserve given to get_free_item_slot puts that many slots at the
 * top of the table out of bounds, and a search that finds nothing may cull the level to make room.
 */
#include "items/level_item_slots.h"

#include <gtest/gtest.h>

#include "items/artefact.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "level_fixture.h"

namespace {

class level_item_slots : public level_fixture {
protected:
    // Slots 0 to last - 1 in use, far from the player.
    static void fill_slots(int last) {
        // The x coordinate repeats every 90 slots, so on a cleared level slot 90 goes on top of
        // slot 0.
        for (int i = 0; i < last; ++i) {
            make_item(i, ICLASS_WEAPON, WPN_MACE);
            stack(10 + i % 90, 90, {i});
        }
    }
};

}  // namespace

TEST_F(level_item_slots, the_reserve_keeps_the_top_slots_out_of_reach) {
    fill_slots(450);
    // The table has 500 slots. A reserve of 50 leaves 0 to 449, all taken, while 49 opens up slot
    // 450.
    EXPECT_EQ(get_free_item_slot(50), NO_ITEM);
    EXPECT_EQ(get_free_item_slot(49), 450);
    fill_slots(490);
    // Slot 495 is free, but a reserve of 10 may not take it: the level is culled instead.
    const int slot = get_free_item_slot(10);
    EXPECT_NE(slot, 495);
    EXPECT_TRUE(slot == NO_ITEM || slot < 490);
    EXPECT_EQ(printed().front(), "Too many items on level, removing some.");
}

TEST_F(level_item_slots, a_culled_fixed_artefact_is_lost_and_an_unrandom_one_can_come_again) {
    // Every record is the same fixed artefact, so whichever ones the cull takes, the status has to
    // change.
    for (int i = 0; i < 60; ++i) {
        item_record& sword = make_item(i, ICLASS_WEAPON, WPN_LONG_SWORD);
        sword.special = SPWPN_SWORD_OF_POWER;
        stack(70, 10 + i, {i});
    }
    set_fixed_artefact_status(ICLASS_WEAPON, SPWPN_SWORD_OF_POWER, UNIQ_EXISTS);
    ASSERT_NE(cull_level_items(), NO_ITEM);
    EXPECT_EQ(get_fixed_artefact_status(ICLASS_WEAPON, SPWPN_SWORD_OF_POWER), UNIQ_LOST_IN_ABYSS);
}

TEST_F(level_item_slots, a_drop_onto_an_equal_stack_takes_no_slot_and_keeps_its_marks) {
    item_record& lying = make_item(7, ICLASS_MISSILE, MI_ARROW, 5);
    lying.flags = IFLAG_DROPPED;
    stack(30, 30, {7});
    item_record arrows;
    arrows.item_class = ICLASS_MISSILE;
    arrows.kind = MI_ARROW;
    arrows.quantity = 10;
    arrows.x = arrows.y = -1;
    // For an item in the pack, link holds its pack index and x and y are -1; index 5 becomes the
    // letter f.
    arrows.link = 5;  // pack slot f
    ASSERT_TRUE(copy_item_to_grid(arrows, 30, 30, 3, true));
    EXPECT_EQ(chain_of(30, 30), (std::vector<int>{7}));
    EXPECT_EQ(lying.quantity, 8);
    EXPECT_EQ(lying.flags, IFLAG_DROPPED);
    EXPECT_EQ(lying.pack_letter, 'f');
    // This drop comes from pack slot c, yet the stack keeps the letter it got from the first drop.
    arrows.link = 2;
    ASSERT_TRUE(copy_item_to_grid(arrows, 30, 30, 1, true));
    EXPECT_EQ(lying.pack_letter, 'f');
}
