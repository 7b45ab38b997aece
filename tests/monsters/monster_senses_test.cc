// A monster's resistances with what it wears, its magic resistance and roll, and perception.
#include "monsters/monster_senses.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "../support/monster_level.h"
#include "items/item_kinds.h"
#include "world/monster_type_ids.h"

namespace {

// Holds the orc wearer the tests share. A test takes a baseline from a monster with nothing on,
// then puts one item on a wearer and compares, so the expected numbers are differences and not
// fixed resistances.
class monster_senses : public monster_level {
protected:
    // An orc warrior (an item user) wearing armour of the kind and ego in slot 3.
    static monsters& wearing(int kind, int ego) {
        // Every call takes monster slot 0 and item slot 0 again, so a test must finish reading one
        // wearer before it asks for the next.
        monsters& m = make(0, MONS_ORC_WARRIOR, coord_def(40, 40));
        item_record armour = make_item(ICLASS_ARMOUR, kind);
        armour.special = ego;
        current_level.items[0] = armour;
        // The inventory holds an index into the level's items, not the item itself, and 0 is a
        // real index here.
        m.inventory[MSLOT_ARMOUR] = 0;
        return m;
    }
};

TEST_F(monster_senses, dragon_armours_and_egos_add_to_an_item_users_resistances) {
    // The bare orc goes in slot 1 because wearing() overwrites slot 0.
    const monsters& bare = make(1, MONS_ORC_WARRIOR, coord_def(30, 30));
    const int fire = monster_res_fire(bare);
    const int cold = monster_res_cold(bare);
    const int poison = monster_res_poison(bare);
    const struct {
        int kind, ego, fire, cold, poison;
    } rows[] = {
        {ARM_GOLD_DRAGON_ARMOUR, 0, 1, 1, 1},
        {ARM_ICE_DRAGON_ARMOUR, 0, -1, 2, 0},
        {ARM_DRAGON_ARMOUR, 0, 2, -1, 0},
        {ARM_SWAMP_DRAGON_ARMOUR, 0, 0, 0, 1},
        {ARM_SHIELD, SPARM_RESISTANCE, 1, 1, 0},
        {ARM_SHIELD, SPARM_POISON_RESISTANCE, 0, 0, 1},
    };
    for (const auto& row : rows) {
        // A failure names its row by one number: the armour kind times 100 plus the ego.
        SCOPED_TRACE(row.kind * 100 + row.ego);
        const monsters& m = wearing(row.kind, row.ego);
        // For ice dragon armour this expects fire one below the bare orc's, cold two above it and
        // poison unchanged.
        EXPECT_EQ(monster_res_fire(m), fire + row.fire);
        EXPECT_EQ(monster_res_cold(m), cold + row.cold);
        EXPECT_EQ(monster_res_poison(m), poison + row.poison);
    }
    // An item use below 3 means the jelly is no item user. Without this check the last comparison
    // could pass or fail for the wrong reason.
    ASSERT_LT(monster_type_item_use(MONS_JELLY), 3);
    monsters& jelly = make(2, MONS_JELLY, coord_def(20, 20));
    const int jelly_fire = monster_res_fire(jelly);
    // The same armour gives an item user one more fire resistance in the first row, so an
    // unchanged value shows that it was ignored.
    current_level.items[1] = make_item(ICLASS_ARMOUR, ARM_GOLD_DRAGON_ARMOUR);
    jelly.inventory[MSLOT_ARMOUR] = 1;
    EXPECT_EQ(monster_res_fire(jelly), jelly_fire) << "only item users count what they carry";
}

TEST_F(monster_senses, magic_resistance_scales_with_hit_dice_and_armour_of_magic_resistance) {
    monsters& m = wearing(ARM_SHIELD, 0);
    const int record = monster_record_or_fallback(m.type).magic_resistance;
    // Only a negative record scales with hit dice. At 9 hit dice it counts 12 times: a record of
    // -3 would give 36, and 66 with the ego's 30.
    ASSERT_LT(record, 0);
    m.hit_dice = 9;
    EXPECT_EQ(monster_magic_resistance(m), -record * 12);
    // The monster refers to the item by index, so changing the ego in place is enough.
    current_level.items[0].special = SPARM_MAGIC_RESISTANCE;
    EXPECT_EQ(monster_magic_resistance(m), -record * 12 + 30);
}

TEST_F(monster_senses, weak_magic_resistance_fails_half_the_time_without_a_roll) {
    monsters& m = make(0, MONS_GOBLIN, coord_def(40, 40));
    m.hit_dice = 1;
    ASSERT_LE(monster_magic_resistance(m), 5);
    int resisted = 0;
    // Each resisted try adds 1. Fewer than 20 in 400 means that a power of 200 is resisted less
    // than 5% of the time.
    for (int i = 0; i < 400; ++i)
        resisted += monster_resists_magic(m, 200);
    EXPECT_LT(resisted, 20) << "a strong power beats the roll the other half";
}

TEST_F(monster_senses, monsters_perceive_each_other_below_a_squared_distance_of_65) {
    const coord_def from(30, 40);
    monsters& a = make(0, MONS_GOBLIN, from);
    // Along a row the squares are 64 and 81, one on each side of the limit of 65.
    for (int distance : {8, 9}) {
        SCOPED_TRACE(distance);
        monsters& b = make(1, MONS_GOBLIN, (hex_pos(from) + hex_dir_east * distance).cell);
        EXPECT_EQ(a.can_perceive(&b), distance == 8);
        // Slot 1 is placed again on the next pass, so its old cell must stop naming it.
        current_level.monster_grid(b.pos()) = NO_MONSTER;
    }
}

// The flight mode reads the type's flags from the summary table; a bare monster of every type,
// and of the types outside the table, flies as its type's record says.
TEST_F(monster_senses, a_bare_monster_flies_as_its_types_record_says) {
    // The range runs two types past each end of the table: -2 and -1 below, NUM_MONSTERS and
    // NUM_MONSTERS + 1 above.
    for (int type = -2; type <= NUM_MONSTERS + 1; ++type) {
        SCOPED_TRACE(type);
        monsters m;
        m.type = type;
        EXPECT_EQ(monster_flight_mode(m), monster_type_flight_mode(type));
    }
}

}  // namespace
