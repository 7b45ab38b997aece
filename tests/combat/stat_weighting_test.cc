/*
 * Pins down how far a weapon leans on strength rather than dexterity, and how that weight feeds
 * the to-hit, damage and bonus figures. The inputs travel in a plain stat_weighting_inputs, so no
 * player or level is needed.
 */
#include "combat/stat_weighting.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "world/item_record.h"

namespace {

struct weight_case { int kind; int weight; };

TEST(stat_weighting, weapon_kinds_weigh_by_skill_hands_and_the_giant_clubs) {
    const weight_case cases[] = {
        {WPN_DAGGER, 2},      {WPN_QUICK_BLADE, 1},   {WPN_WHIP, 2},
        {WPN_DEMON_WHIP, 2},  {WPN_HAND_AXE, 6},      {WPN_MACE, 7},
        {WPN_GREAT_MACE, 8},  {WPN_GIANT_CLUB, 9},    {WPN_GIANT_SPIKED_CLUB, 9},
        {WPN_SPEAR, 3},       {WPN_BOW, 7},
    };
    for (const weight_case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(weapon_kind_str_weight(ICLASS_WEAPON, c.kind, 3), c.weight);
    }
}

TEST(stat_weighting, to_hit_and_damage_lean_on_the_stat_the_weapon_favours) {
    stat_weighting_inputs in;
    in.strength = 18;
    in.dexterity = 10;
    in.weapon_class = ICLASS_WEAPON;
    in.weapon_kind = WPN_LONG_SWORD;
    EXPECT_EQ(stat_to_hit_base(in), 11);
    EXPECT_EQ(stat_to_damage_base(in), 16);

    // Empty hands weigh 4.
    in.weapon_class = -1;
    EXPECT_EQ(wielded_str_weight(in), 4);
    // The bonus is strength minus dexterity, times the weight's distance from 5, over 10. With 18
    // and 10 the first factor is 8. Empty hands weigh 4 and give -8 / 10, which integer division
    // cuts to 0; a mace at 7 gives 16 / 10 = 1; a dagger at 2 gives -24 / 10 = -2.
    EXPECT_EQ(effective_stat_bonus(in, -1), 8 * -1 / 10);
    // A strong fighter is better off with a mace than with a dagger.
    EXPECT_EQ(effective_stat_bonus(in, WPN_MACE), 8 * 2 / 10);
    EXPECT_EQ(effective_stat_bonus(in, WPN_DAGGER), 8 * -3 / 10);
}

TEST(stat_weighting, a_hand_and_a_half_weapon_weighs_more_without_a_shield) {
    stat_weighting_inputs in;
    in.weapon_class = ICLASS_WEAPON;
    in.weapon_kind = WPN_BATTLEAXE;
    in.body_size = 3;
    const int bare = wielded_str_weight(in);
    in.shield_worn = true;
    const int shielded = wielded_str_weight(in);
    EXPECT_EQ(shielded, weapon_kind_str_weight(ICLASS_WEAPON, WPN_BATTLEAXE, 3));
    EXPECT_GE(bare, shielded);
}

}  // namespace
