/*
 * Checks how commands to wear or take off armour become timed steps. Accepted commands fill the
 * player's activity queue, which queued() flattens into pairs that can be compared with an
 * expected list. Refused commands must return false and leave both the queue and the turn
 * untouched. The delay of each kind and the fit of each species are checked directly, without
 * going through the queue.
 */
#include "items/armour_commands.h"

#include <gtest/gtest.h>

#include "items/armour_wear_check.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "names/activity_kinds.h"
#include "names/species.h"
#include "pack_fixture.h"

namespace {

class armour_commands : public pack_fixture {
protected:
    std::vector<std::pair<int, int>> queued() const {
        std::vector<std::pair<int, int>> kinds;
        // Activity kind and pack slot are packed into one number: taking off slot 1 becomes
        // ACT_ARMOUR_OFF * 100 + 1. This stays unambiguous while slots are below 100.
        for (const activity& a : you.activity_queue)
            kinds.emplace_back(a.kind * 100 + a.parm1, a.duration);
        return kinds;
    }
};

}  // namespace

TEST_F(armour_commands, plate_over_leather_under_a_cloak_queues_four_steps) {
    carry(0, loose_item(ICLASS_ARMOUR, ARM_CLOAK));
    carry(1, loose_item(ICLASS_ARMOUR, ARM_LEATHER_ARMOUR));
    carry(2, loose_item(ICLASS_ARMOUR, ARM_PLATE_MAIL));
    you.equipment[EQ_CLOAK] = 0;
    you.equipment[EQ_BODY_ARMOUR] = 1;
    EXPECT_TRUE(wear_armour(2, false));
    // The cloak covers the body armour, so it comes off first and goes back on last. The turns add
    // up to 1 + 3 + 10 + 1 = 15.
    const std::vector<std::pair<int, int>> expected = {
        {ACT_ARMOUR_OFF * 100 + 0, 1}, {ACT_ARMOUR_OFF * 100 + 1, 3}, {ACT_ARMOUR_ON * 100 + 2, 10},
        {ACT_ARMOUR_ON * 100 + 0, 1}};
    EXPECT_EQ(queued(), expected);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(armour_commands, delays_follow_the_armour_class) {
    const std::pair<int, int> rows[] = {{ARM_PLATE_MAIL, 10}, {ARM_CRYSTAL_PLATE_MAIL, 14}, {ARM_ROBE, 2},
                                        {ARM_CLOAK, 1}, {ARM_BUCKLER, 2}, {ARM_SHIELD, 3}, {ARM_LARGE_SHIELD, 4}};
    for (const auto& [kind, turns] : rows) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(armour_change_delay(loose_item(ICLASS_ARMOUR, kind)), turns);
    }
}

TEST_F(armour_commands, refusals_queue_nothing_and_take_no_time) {
    item_record helmet = loose_item(ICLASS_ARMOUR, ARM_HELMET);
    curse_item(helmet);
    carry(0, helmet);
    you.equipment[EQ_HELMET] = 0;
    EXPECT_FALSE(take_off_armour(0));
    EXPECT_TRUE(newest_message_is(item_display_name(you.inventory[0], DESC_CAP_YOUR) + " is stuck to your body!"));
    carry(1, loose_item(ICLASS_ARMOUR, ARM_BOOTS));
    EXPECT_FALSE(take_off_armour(1));
    EXPECT_TRUE(newest_message_is("You aren't wearing that!"));
    EXPECT_FALSE(wear_armour(0, false));
    EXPECT_TRUE(newest_message_is("You are already wearing that!"));
    // Slots past the pack's end or below zero are refused like any other bad choice.
    EXPECT_FALSE(wear_armour(ENDOFPACK + 3, false));
    EXPECT_FALSE(take_off_armour(-7));
    // Checked after all five refusals, so a step queued by any of them would show.
    EXPECT_TRUE(you.activity_queue.empty());
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(armour_commands, bodies_decide_what_fits) {
    struct row {
        int species;
        int kind;
        bool fits;
    };
    const row rows[] = {
        {SPECIES_SPRIGGAN, ARM_BUCKLER, true}, {SPECIES_SPRIGGAN, ARM_SHIELD, false},
        {SPECIES_OGRE, ARM_SHIELD, true},      {SPECIES_OGRE, ARM_BUCKLER, false},
        {SPECIES_NAGA, ARM_BOOTS, false},      {SPECIES_HUMAN, ARM_NAGA_BARDING, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.species << " " << r.kind);
        you.species = r.species;
        EXPECT_EQ(can_wear_check(loose_item(ICLASS_ARMOUR, r.kind), false, false), r.fits);
    }
}
