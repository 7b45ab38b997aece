/*
 * Checks how worn items are read back: how many pieces carry an ego, what the worn artefact adds
 * up to, and which slots are filled. The tests write items into the pack, store pack positions in
 * the equipment array of the global player, and then call the counting functions. A negative
 * equipment entry means an empty slot.
 */
#include "player/player_equipment.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "player_fixture.h"
#include "world/player.h"

namespace {

class worn_egos : public player_fixture {
protected:
    // The slot number doubles as the pack position, so two slots filled here don't share an item,
    // and a second call for a slot replaces its item.
    void wear(int slot, int item_class, int kind, int special) {
        item_record item = make_item(item_class, kind);
        item.special = static_cast<unsigned char>(special);
        you.inventory[slot] = item;
        you.equipment[slot] = static_cast<signed char>(slot);
    }
};

// Only the six armour slots count: a weapon or a ring whose special has the same number does not.
TEST_F(worn_egos, armour_count_takes_the_six_armour_slots_only) {
    EXPECT_EQ(count_worn_armour_ego(SPARM_FIRE_RESISTANCE), 0);
    wear(EQ_WEAPON, ICLASS_WEAPON, 0, SPARM_FIRE_RESISTANCE);
    wear(EQ_LEFT_RING, ICLASS_JEWELLERY, 0, SPARM_FIRE_RESISTANCE);
    EXPECT_EQ(count_worn_armour_ego(SPARM_FIRE_RESISTANCE), 0);
    wear(EQ_CLOAK, ICLASS_ARMOUR, ARM_CLOAK, SPARM_FIRE_RESISTANCE);
    wear(EQ_HELMET, ICLASS_ARMOUR, ARM_HELMET, SPARM_SEE_INVISIBLE);
    wear(EQ_BOOTS, ICLASS_ARMOUR, ARM_BOOTS, SPARM_FIRE_RESISTANCE);
    wear(EQ_BODY_ARMOUR, ICLASS_ARMOUR, ARM_ROBE, SPARM_FIRE_RESISTANCE);
    // Cloak, boots and body armour make 3; the helmet carries another ego and is counted on its
    // own below.
    EXPECT_EQ(count_worn_armour_ego(SPARM_FIRE_RESISTANCE), 3);
    EXPECT_EQ(count_worn_armour_ego(SPARM_SEE_INVISIBLE), 1);
    EXPECT_EQ(count_worn_ego(WORN_ARMOUR, SPARM_FIRE_RESISTANCE), 3);
    // The boots stay in the pack and just their equipment entry is emptied, so the drop from 3 to
    // 2 shows that carrying is not wearing.
    you.equipment[EQ_BOOTS] = -1;
    EXPECT_EQ(count_worn_armour_ego(SPARM_FIRE_RESISTANCE), 2);
}

// The sum follows the item in the slot: a wielded artefact changed in place, or swapped for
// another, counts with its own properties at once.
TEST_F(worn_egos, artefact_sums_follow_the_wielded_item) {
    item_record first = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {.plus = 5, .plus2 = 4});
    ASSERT_TRUE(make_item_random_artefact(first));
    item_record second = first;
    second.special += 1;
    artefact_properties first_set;
    artefact_properties second_set;
    generate_artefact_properties(first, first_set);
    generate_artefact_properties(second, second_set);
    // Were both property sets equal, the comparisons below couldn't tell which sword was summed.
    ASSERT_NE(first_set, second_set);
    you.inventory[0] = first;
    you.inventory[1] = second;
    you.equipment[EQ_WEAPON] = 0;
    const auto sums = [] {
        artefact_properties sum;
        for (int p = 0; p < NUM_ARTEFACT_PROPERTIES; ++p)
            sum[p] = sum_artefact_property(p, true);
        return sum;
    };
    EXPECT_EQ(sums(), first_set);
    you.inventory[0].special = second.special;
    EXPECT_EQ(sums(), second_set);
    you.inventory[0].special = first.special;
    EXPECT_EQ(sums(), first_set);
    you.equipment[EQ_WEAPON] = 1;
    EXPECT_EQ(sums(), second_set);
    // An index one past the last property gives 0.
    EXPECT_EQ(sum_artefact_property(NUM_ARTEFACT_PROPERTIES, true), 0);
}

// The gathered bits agree with the slot-by-slot rule: a slot is filled when it holds 0 or more.
TEST_F(worn_egos, filled_slots_are_those_naming_a_pack_slot) {
    const signed char values[] = {-128, -2, -1, 0, 1, ENDOFPACK - 1, ENDOFPACK, 127};
    for (int slot = 0; slot < NUM_EQUIP; ++slot)
        for (const signed char value : values) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " holds " << int{value});
            you.equipment.init(-1);
            you.equipment[slot] = value;
            // Slot 3 holding 0 gives 1 << 3 = 8, while -1 in it gives 0.
            EXPECT_EQ(filled_equipment_slots(), value >= 0 ? 1u << slot : 0u);
        }
    for (int round = 0; round < 200; ++round) {
        unsigned expected = 0;
        for (int slot = 0; slot < NUM_EQUIP; ++slot) {
            // The 8 is the length of values, so the two must change together.
            you.equipment[slot] = values[random2(8)];
            expected |= static_cast<unsigned>(you.equipment[slot] >= 0) << slot;
        }
        SCOPED_TRACE(round);
        EXPECT_EQ(filled_equipment_slots(), expected);
    }
}

}  // namespace
