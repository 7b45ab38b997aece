// A curse falling on the pack: which items it may take and what it does to each.
#include "items/pack_curses.h"

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"

namespace {

class pack_curses : public testing::Test {
protected:
    // State is reset before and after each test because the pack is global, and the fixed seed
    // makes the choices repeat from run to run.
    void SetUp() override {
        reset_all_globals();
        seed_rng(5);
    }
    void TearDown() override { reset_all_globals(); }
};

TEST_F(pack_curses, an_empty_or_unfit_pack_is_left_alone) {
    EXPECT_FALSE(curse_an_item(true));
    put_in_pack(0, make_item(ICLASS_SCROLL, 0));
    put_in_pack(1, make_item(ICLASS_WEAPON, WPN_SPEAR, {IFLAG_CURSED}));
    EXPECT_FALSE(curse_an_item(false));
    // Allowing potions makes no difference here: the scroll is no fit item, and a spear that is
    // already cursed cannot be taken again.
    EXPECT_FALSE(curse_an_item(true));
}

TEST_F(pack_curses, potions_decay_only_when_allowed_and_every_fit_item_can_be_chosen) {
    put_in_pack(0, make_item(ICLASS_POTION, 0, {IFLAG_FULLY_KNOWN}));
    EXPECT_FALSE(curse_an_item(false));
    EXPECT_TRUE(curse_an_item(true));
    EXPECT_EQ(you.inventory[0].kind, POT_DECAY);
    // The potion is now of another kind, so what the player knew about it must not carry over.
    EXPECT_EQ(you.inventory[0].flags & IFLAG_FULLY_KNOWN, 0u);
    // A decayed potion is not chosen twice, which leaves nothing fit in the pack.
    EXPECT_FALSE(curse_an_item(true));

    int cursed_first = 0;
    for (int run = 0; run < 200; ++run) {
        put_in_pack(1, make_item(ICLASS_WEAPON, WPN_SPEAR));
        put_in_pack(2, make_item(ICLASS_ARMOUR, 0));
        ASSERT_TRUE(curse_an_item(false));
        // The two must differ, which means that exactly one item was cursed per call.
        EXPECT_NE(item_is_cursed(you.inventory[1]), item_is_cursed(you.inventory[2]));
        cursed_first += item_is_cursed(you.inventory[1]);
    }
    // An even choice gives about 100 of 200.
    EXPECT_GT(cursed_first, 60);
    EXPECT_LT(cursed_first, 140);
}

}  // namespace
