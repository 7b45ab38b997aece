/*
 * Recharges whatever is wielded and checks the new charges, the return value and the number of
 * lines printed. The item is put in pack slot 0 and wielded there, and recharge_wand finds it
 * through the equipment entry, so wield must come before the call. Wands gain a random amount up
 * to a cap, while rods change by fixed steps.
 */
#include "magic/recharging.h"

#include <gtest/gtest.h>

#include "../support/plain_player_console.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "options/option_values.h"
#include "world/player.h"

namespace {

class recharging : public plain_player_console {
protected:
    // The reference returned is to the item in the pack, not to the argument, so the caller sees
    // what recharging does to it.
    static item_record& wield(const item_record& item) {
        item_record& held = put_in_pack(0, item);
        you.equipment[EQ_WEAPON] = 0;
        return held;
    }
};

TEST_F(recharging, a_wand_gains_charges_up_to_three_times_its_base) {
    struct row {
        int kind, charges, most;
    };
    // The last number is the cap, three times the base of the kind. The fireball wand starts at 8
    // of 9, so whatever is drawn it must end at exactly 9.
    const row rows[] = {{WAND_FIREBALL, 8, 9}, {WAND_FLAME, 0, 24}, {WAND_FIRE, 2, 15}, {WAND_DRAINING, 1, 12},
                        {WAND_HASTING, 0, 9}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        for (unsigned seed = 1; seed <= 30; ++seed) {
            seed_rng(seed);
            // Starting plus2 at 5 makes the -2 expected below a value that recharging must have
            // written.
            item_record& wand = wield(make_item(ICLASS_WAND, r.kind, {.plus = r.charges, .plus2 = 5}));
            messages.history.clear();
            EXPECT_TRUE(recharge_wand());
            EXPECT_GT(wand.plus, r.charges);
            EXPECT_LE(wand.plus, r.most);
            EXPECT_EQ(wand.plus2, -2);
            EXPECT_TRUE(you.wield_change);
            EXPECT_EQ(printed_messages().size(), 1u);
        }
    }
}

TEST_F(recharging, a_rod_grows_and_fills_and_counts_even_at_its_limit) {
    struct row {
        int charge, capacity, new_charge, new_capacity;
    };
    // Capacity grows by 100 and the charge is filled to it, so 300 of 900 becomes 1000 of 1000.
    // From 1650 the growth stops at 1700, and a full rod at 1700 still counts as recharged though
    // nothing changes.
    const row rows[] = {{300, 900, 1000, 1000}, {1700, 1700, 1700, 1700}, {100, 1650, 1700, 1700}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.capacity);
        item_record& rod = wield(make_item(ICLASS_STAFF, STAFF_SMITING, {.plus = r.charge, .plus2 = r.capacity}));
        messages.history.clear();
        EXPECT_TRUE(recharge_wand());
        EXPECT_EQ(rod.plus, r.new_charge);
        EXPECT_EQ(rod.plus2, r.new_capacity);
        EXPECT_EQ(printed_messages().size(), 1u);
    }
}

TEST_F(recharging, nothing_else_recharges) {
    // The first call is made before this test has wielded anything.
    EXPECT_FALSE(recharge_wand());
    wield(make_item(ICLASS_STAFF, STAFF_CHANNELING));
    EXPECT_FALSE(recharge_wand());
    wield(make_item(ICLASS_WEAPON, WPN_DAGGER));
    EXPECT_FALSE(recharge_wand());
    // A rod above the limit that is full cannot change.
    wield(make_item(ICLASS_STAFF, STAFF_SMITING, {.plus = 1800, .plus2 = 1800}));
    EXPECT_FALSE(recharge_wand());
    EXPECT_TRUE(printed_messages().empty());
}

}  // namespace
