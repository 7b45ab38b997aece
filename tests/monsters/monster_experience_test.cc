/*
 * Checks how monsters turn experience into hit dice. The thresholds of monster_exp_table are
 * pinned first, because later tests compute their expected values from that table. The fixture
 * tests then place monsters, overwrite their hit dice, experience or hit points by hand, and call
 * the gain, level-up or start-up function directly, so each result follows from the numbers set
 * just before. The upgrade lookup is tested by itself, without a monster.
 */
#include "monsters/monster_experience.h"

#include <gtest/gtest.h>

#include "../support/monster_level.h"
#include "world/monster_species.h"

namespace {

class monster_experience : public monster_level {};

}  // namespace

TEST(monster_exp_table, grows_by_the_rule) {
    const unsigned start[] = {0, 15, 37, 68, 117, 196, 322, 524, 847, 1364, 2191, 3514, 5514};
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(monster_exp_table[i], start[i]) << i;
    for (int i = 13; i <= MAX_MONSTER_HIT_DICE; ++i)
        EXPECT_EQ(monster_exp_table[i], monster_exp_table[i - 1] + 2000) << i;
}

TEST_F(monster_experience, at_most_two_levels_a_kill) {
    monsters& m = make(0, MONS_GIANT_ANT);
    // 68 is where 3 hit dice begin, and 68 + 49 = 117 is exactly where 4 begin, so reaching a
    // threshold is enough to gain the level.
    m.experience = 68;
    m.hit_dice = 3;
    monster_gain_experience(m, 49);
    EXPECT_EQ(m.hit_dice, 4);
    EXPECT_EQ(m.experience, 117u);

    monsters& fast = make(1, MONS_GIANT_ANT, coord_def(58, 55));
    fast.hit_dice = 3;
    fast.experience = 68;
    const int before = fast.max_hit_points;
    // 68 + 2000 = 2068 lies in the range of 9 hit dice (1364 to 2190), yet the monster stops at 5
    // and its experience is cut to (196 + 322) / 2 = 259.
    monster_gain_experience(fast, 2000);
    EXPECT_EQ(fast.hit_dice, 5);
    EXPECT_GE(fast.max_hit_points, before + 6);
    // Cut back to the middle of the level's range.
    EXPECT_EQ(fast.experience, (monster_exp_table[5] + monster_exp_table[6]) / 2);
}

TEST_F(monster_experience, the_undead_and_the_overflowing_gain_nothing) {
    monsters& z = make(0, MONS_SMALL_ZOMBIE, coord_def(57, 55), MONS_ORC);
    const int dice = z.hit_dice;
    monster_gain_experience(z, 1000);
    EXPECT_EQ(z.hit_dice, dice);
    EXPECT_EQ(z.experience, monster_exp_table[dice]);

    monsters& o = make(1, MONS_ORC, coord_def(58, 55));
    o.experience = 4000000000u;
    o.hit_dice = 5;
    // The sum, 4400000000, passes 4294967295, the top of a 32-bit unsigned, so the gain is dropped
    // whole instead of wrapping to a small number.
    monster_gain_experience(o, 400000000u);
    EXPECT_EQ(o.experience, 4000000000u);
    EXPECT_EQ(o.hit_dice, 5);
}

TEST_F(monster_experience, a_larva_grows_into_its_adult_at_the_adult_hit_dice) {
    monsters& larva = make(0, MONS_ANT_LARVA);
    larva.hit_dice = 1;
    larva.max_hit_points = larva.hit_points = 4;
    ASSERT_TRUE(monster_level_up(larva));
    EXPECT_EQ(larva.type, MONS_ANT_LARVA);
    ASSERT_TRUE(monster_level_up(larva));
    EXPECT_EQ(larva.hit_dice, 3);
    EXPECT_EQ(larva.type, MONS_GIANT_ANT);
    EXPECT_EQ(larva.speed, 12);
    EXPECT_EQ(larva.armour_class, 4);  // 0 of the larva's record, +4 of the ant's
    EXPECT_GE(larva.max_hit_points, 9);
    EXPECT_LE(larva.hit_points, larva.max_hit_points);

    larva.hit_dice = MAX_MONSTER_HIT_DICE;
    EXPECT_FALSE(monster_level_up(larva));
}

TEST_F(monster_experience, upgrades_are_found_by_target_hit_dice_and_chance) {
    EXPECT_EQ(find_upgrade(MONS_ANT_LARVA, 2), nullptr);
    ASSERT_NE(find_upgrade(MONS_ANT_LARVA, 3), nullptr);
    EXPECT_EQ(find_upgrade(MONS_ANT_LARVA, 3)->to, MONS_GIANT_ANT);
    EXPECT_EQ(find_upgrade(MONS_ORC, 27), nullptr);
    // The mage's first entry comes up half of the time, else the second.
    int summoners = 0;
    // 400 draws at one half give about 200 with a standard deviation of 10, so the bounds lie five
    // deviations out.
    for (int i = 0; i < 400; ++i) {
        const monster_upgrade* u = find_upgrade(MONS_DEEP_ELF_MAGE, monster_type_hit_dice(267));
        ASSERT_NE(u, nullptr);
        summoners += u->to == 267;
    }
    EXPECT_GT(summoners, 150);
    EXPECT_LT(summoners, 250);
}

TEST_F(monster_experience, a_monster_without_experience_starts_at_its_level) {
    monsters& m = make(0, MONS_ORC);
    m.hit_dice = 0;
    init_monster_experience(m);
    EXPECT_EQ(m.hit_dice, 1);
    EXPECT_EQ(m.experience, 15u);
}
