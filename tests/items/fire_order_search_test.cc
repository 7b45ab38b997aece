/*
 * Checks how the next item to fire is picked: first whether a single item fits a set of FIRE_
 * flags, then which pack slot the search returns. The tests start from the three-entry order
 * written in SetUp and vary the pack, the quiver and the options. The arguments of
 * next_fire_item_by_order are the slot to start from, whether to go forward, and whether the
 * quiver may win.
 */
#include "items/fire_order_search.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "options/option_values.h"
#include "../support/throw_level.h"
#include "world/player.h"

namespace {

class fire_order_search : public throw_level {
protected:
    void SetUp() override {
        throw_level::SetUp();
        current_options.fire_items_start = 0;
        // Three separate entries: an earlier one beats a later one, while flags joined in one
        // entry rank alike.
        current_options.fire_order = {FIRE_LAUNCHER, FIRE_DART, FIRE_DAGGER};
    }
};

TEST_F(fire_order_search, groups_match_their_kinds_in_use) {
    // 0x3ff sets the ten lowest bits at once, so the long sword and the potion fail for every
    // group among them.
    const struct {
        int item_class;
        int kind;
        unsigned flags;
        bool matches;
    } rows[] = {
        {ICLASS_MISSILE, MI_DART, FIRE_DART, true},      {ICLASS_MISSILE, MI_DART, FIRE_STONE, false},
        {ICLASS_MISSILE, MI_STONE, FIRE_STONE, true},    {ICLASS_MISSILE, MI_JAVELIN, FIRE_JAVELIN, true},
        {ICLASS_MISSILE, MI_LARGE_ROCK, FIRE_ROCK, true}, {ICLASS_MISSILE, MI_THROWING_NET, FIRE_NET, true},
        {ICLASS_WEAPON, WPN_DAGGER, FIRE_DAGGER, true},  {ICLASS_WEAPON, WPN_SPEAR, FIRE_SPEAR, true},
        {ICLASS_WEAPON, WPN_HAND_AXE, FIRE_HAND_AXE, true}, {ICLASS_WEAPON, WPN_CLUB, FIRE_CLUB, true},
        {ICLASS_WEAPON, WPN_LONG_SWORD, 0x3ff, false},   {ICLASS_POTION, 0, 0x3ff, false},
        // Arrows only with a bow in hand (none here).
        {ICLASS_MISSILE, MI_ARROW, FIRE_LAUNCHER, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.item_class << "/" << r.kind);
        EXPECT_EQ(fire_item_matches_order(make_item(r.item_class, r.kind), r.flags), r.matches);
    }
    // The same dart and flag match in the table, so the zero quantity alone refuses this one.
    item_record empty = make_item(ICLASS_MISSILE, MI_DART);
    empty.quantity = 0;
    EXPECT_FALSE(fire_item_matches_order(empty, FIRE_DART));

    // The arrow refused in the table now matches, because the bow is in hand.
    carry(0, ICLASS_WEAPON, WPN_BOW);
    wield(0);
    EXPECT_TRUE(fire_item_matches_order(make_item(ICLASS_MISSILE, MI_ARROW), FIRE_LAUNCHER));
}

TEST_F(fire_order_search, the_order_decides_before_the_slot) {
    carry(1, ICLASS_WEAPON, WPN_DAGGER, 2);
    carry(5, ICLASS_MISSILE, MI_DART, 4);
    // Darts come before daggers in the order, whatever their slots.
    EXPECT_EQ(next_fire_item_by_order(0, true, true), 5);
    // With both groups in one entry the slot decides: the dagger in 1 from slot 0, the darts in 5
    // from slot 2.
    current_options.fire_order = {FIRE_DAGGER | FIRE_DART};
    EXPECT_EQ(next_fire_item_by_order(0, true, true), 1);
    EXPECT_EQ(next_fire_item_by_order(2, true, true), 5);
    // Backward from 4 wraps past nothing below 1: slot 1.
    EXPECT_EQ(next_fire_item_by_order(4, false, false), 1);
    // Forward from 6 wraps round the end of the pack.
    EXPECT_EQ(next_fire_item_by_order(6, true, false), 1);
    current_options.fire_order.clear();
    EXPECT_EQ(next_fire_item_by_order(0, true, true), NO_FIRE_ITEM);
}

TEST_F(fire_order_search, the_quiver_wins_within_its_entry_only) {
    carry(2, ICLASS_MISSILE, MI_DART, 3);
    carry(7, ICLASS_MISSILE, MI_DART, 3);
    carry(9, ICLASS_WEAPON, WPN_DAGGER, 2);
    you.quiver = 7;
    EXPECT_EQ(next_fire_item_by_order(0, true, true), 7);
    EXPECT_EQ(next_fire_item_by_order(0, true, false), 2);
    // A quivered dagger matches only the later entry: the darts of the earlier one win.
    you.quiver = 9;
    EXPECT_EQ(next_fire_item_by_order(0, true, true), 2);
    // The quiver of a used-up stack is passed over.
    you.quiver = 7;
    // you.quiver still names slot 7, so the search has to look at what the slot holds before
    // taking it.
    you.inventory[7].reset();
    EXPECT_EQ(next_fire_item_by_order(0, true, true), 2);
}

TEST_F(fire_order_search, the_start_letter_limits_the_pack_search_but_not_the_quiver) {
    carry(0, ICLASS_MISSILE, MI_DART, 3);
    carry(4, ICLASS_MISSILE, MI_DART, 3);
    current_options.fire_items_start = 2;
    EXPECT_EQ(next_fire_item_by_order(0, true, false), 4);
    // Slot 0 lies below the start of 2, so going back from 3 wraps round to 4.
    EXPECT_EQ(next_fire_item_by_order(3, false, false), 4);
    you.quiver = 0;
    EXPECT_EQ(next_fire_item_by_order(0, true, true), 0);
    // Only the darts in slot 0 are left, and without the quiver they are out of reach.
    you.inventory[4].reset();
    EXPECT_EQ(next_fire_item_by_order(0, true, false), NO_FIRE_ITEM);
}

TEST_F(fire_order_search, a_cursed_wielded_dagger_is_never_chosen) {
    carry(0, ICLASS_WEAPON, WPN_DAGGER, 1, {IFLAG_CURSED});
    wield(0);
    EXPECT_EQ(next_fire_item_by_order(0, true, true), NO_FIRE_ITEM);
    // The dagger is still wielded, so it was the curse that barred it.
    you.inventory[0].flags = 0;
    EXPECT_EQ(next_fire_item_by_order(0, true, true), 0);
}

}  // namespace
