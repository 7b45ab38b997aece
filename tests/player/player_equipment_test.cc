#include "player/player_equipment.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "player_fixture.h"
#include "world/player.h"

namespace {

class worn_egos : public player_fixture {
protected:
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
    EXPECT_EQ(count_worn_armour_ego(SPARM_FIRE_RESISTANCE), 3);
    EXPECT_EQ(count_worn_armour_ego(SPARM_SEE_INVISIBLE), 1);
    EXPECT_EQ(count_worn_ego(WORN_ARMOUR, SPARM_FIRE_RESISTANCE), 3);
    you.equipment[EQ_BOOTS] = -1;
    EXPECT_EQ(count_worn_armour_ego(SPARM_FIRE_RESISTANCE), 2);
}

}  // namespace
