// The cloud, charm, translocation and strike spells reach their effects through the dispatch
// table, and only the ones the table names give the cast back when the player cancels.
#include <gtest/gtest.h>

#include "combat/bolt.h"
#include "magic/spell_dispatch.h"
#include "spell_floor_level.h"
#include "world/cloud.h"
#include "world/monster_type_ids.h"
#include "world/target_result.h"

namespace {

class spells_on_monsters_dispatch : public spell_floor_level {
protected:
    int cast(int spell, const coord_def& aim) {
        bolt beam;
        beam.source_x = you.grid_pos.x;
        beam.source_y = you.grid_pos.y;
        beam.target_x = aim.x;
        beam.target_y = aim.y;
        target_result target;
        target.valid = true;
        target.target_x = aim.x;
        target.target_y = aim.y;
        return carry_out_spell(spell, 50, beam, target);
    }
};

TEST_F(spells_on_monsters_dispatch, a_cancelled_prompt_gives_back_only_the_named_casts) {
    struct row {
        int spell;
        int result;
    };
    // Apportation, Conjure Flame, Semi-Controlled Blink and Portaled Projectile are given back;
    // Swap, Bend, Twist, the distant blow and Passwall are spent.
    const row rows[] = {{8, SPELL_ABORTED},      {13, SPELL_ABORTED},     {199, SPELL_ABORTED},
                        {205, SPELL_ABORTED},    {7, SPELL_CARRIED_OUT},  {187, SPELL_CARRIED_OUT},
                        {9, SPELL_CARRIED_OUT},  {10, SPELL_CARRIED_OUT}, {169, SPELL_CARRIED_OUT}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.spell);
        SetUp();
        // Nothing is scripted, so every prompt is cancelled; the portal needs a wall to refuse.
        const coord_def aim(58, 55);
        if (r.spell == 205)
            set_feature(hex_pos(aim), feat_rock);
        EXPECT_EQ(cast(r.spell, aim), r.result);
    }
}

TEST_F(spells_on_monsters_dispatch, each_spell_does_its_work) {
    const coord_def aim(58, 55);
    EXPECT_EQ(cast(29, aim), SPELL_CARRIED_OUT);
    EXPECT_EQ(current_level.cloud_table[current_level.cloud_grid(aim)].type, CLOUD_FREEZING_VAPOUR);
    SetUp();
    EXPECT_EQ(cast(56, aim), SPELL_CARRIED_OUT);
    EXPECT_EQ(current_level.cloud_table[current_level.cloud_grid(aim)].type, CLOUD_POISON_GASES);
    SetUp();
    EXPECT_EQ(cast(57, aim), SPELL_CARRIED_OUT);
    EXPECT_TRUE(was_printed("A raging storm of fire appears!"));
    SetUp();
    EXPECT_EQ(cast(185, aim), SPELL_CARRIED_OUT);
    EXPECT_TRUE(was_printed("There is a brief shimmering in the air around you."));
    SetUp();
    EXPECT_EQ(cast(203, aim), SPELL_CARRIED_OUT);
    EXPECT_TRUE(was_printed("The lightning grounds out."));
    SetUp();
    make(0, MONS_BLINK_FROG, coord_def(56, 55));
    script_direction(hex_dir_east);
    EXPECT_EQ(cast(187, aim), SPELL_CARRIED_OUT);
    EXPECT_TRUE(was_printed("The blink frog basks in the translocular energy."));
    for (int spell : {174, 176, 189, 190, 196}) {
        SCOPED_TRACE(spell);
        SetUp();
        EXPECT_EQ(cast(spell, aim), SPELL_CARRIED_OUT);
        EXPECT_FALSE(was_printed("Invalid spell!"));
    }
}

}  // namespace
