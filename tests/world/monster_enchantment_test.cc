/*
 * Checks how enchantments of one kind merge, how the source of an enchantment decides the credit
 * for a kill, and which names the kinds have.
 */
#include "world/monster_enchantment.h"

#include <gtest/gtest.h>

TEST(monster_enchantment, merging_adds_degrees_up_to_the_kind_cap) {
    struct merge_case {
        int kind, first, second, expected;
    };
    // Sums above the cap are cut to it: slow 3 + 3 = 6 becomes 4 and abjuration 4 + 4 = 8 becomes
    // 6. Sick at 10 and haste at 3 come out uncut.
    const merge_case cases[] = {
        {ench_abjuration, 4, 4, 6},
        {ench_sick, 5, 5, 10},
        {ench_slow, 3, 3, 4},
        {ench_haste, 1, 2, 3},
    };
    for (const merge_case& c : cases) {
        SCOPED_TRACE(monster_enchantment_name(c.kind));
        monster_enchantment into(c.kind, c.first, ench_source_other, 30);
        monster_enchantment_merge(into, monster_enchantment(c.kind, c.second, ench_source_player, 20));
        EXPECT_EQ(into.degree, c.expected);
        // Durations add up, 30 + 20, and the record merged in passes on its source, replacing the
        // old one.
        EXPECT_EQ(into.duration, 50);
        EXPECT_EQ(into.source, ench_source_player);
    }
}

TEST(monster_enchantment, merging_another_kind_changes_nothing) {
    monster_enchantment into(ench_slow, 2, ench_source_other, 30);
    const monster_enchantment before = into;
    monster_enchantment_merge(into, monster_enchantment(ench_haste, 2, ench_source_player, 20));
    EXPECT_EQ(into, before);
}

TEST(monster_enchantment, kill_credit_follows_the_source) {
    const monster_enchantment none;
    EXPECT_EQ(none.kind, ench_none);
    EXPECT_EQ(none.source, ench_source_other);
    EXPECT_EQ(enchantment_kill_kind(none), 6);
    EXPECT_EQ(enchantment_killer_index(none), 0);
    const monster_enchantment by_ally(ench_poison, 1, ench_source_ally, 0);
    EXPECT_EQ(enchantment_kill_kind(by_ally), 2);
    EXPECT_EQ(enchantment_killer_index(by_ally), -1999);
    EXPECT_EQ(enchantment_kill_kind(monster_enchantment(ench_poison, 1, ench_source_player, 0)), 1);
}

TEST(monster_enchantment, names_past_the_table_are_bug) {
    EXPECT_STREQ(monster_enchantment_name(ench_blood_lust), "blood-lust");
    EXPECT_STREQ(monster_enchantment_name(ench_short_lived), "short lived");
    // These numbers lie beyond the table at either end, and both must give the fallback name.
    EXPECT_STREQ(monster_enchantment_name(27), "bug");
    EXPECT_STREQ(monster_enchantment_name(-1), "bug");
}
