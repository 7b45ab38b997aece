/*
 * Converts activity and interrupt numbers to keywords and back, then pins single spellings and
 * failed lookups; a second test pins how a class number is found from part of its name.
 */
#include "names/activity_kinds.h"

#include <gtest/gtest.h>

#include "names/class_by_name.h"

TEST(activity_kinds, keywords_convert_both_ways) {
    for (int kind = 0; kind < NUM_ACTIVITIES; ++kind)
        EXPECT_EQ(activity_kind_by_name(activity_kind_name(kind)), kind) << kind;
    for (int i = 0; i < NUM_ACTIVITY_INTERRUPTS; ++i)
        EXPECT_EQ(activity_interrupt_by_name(activity_interrupt_name(i)), i) << i;

    EXPECT_EQ(activity_kind_name(ACT_LEAP_FROM_SHADOWS), "leap_from_shadows");
    EXPECT_EQ(activity_interrupt_name(AI_HIT_MONSTER), "hit_monster");
    // These spellings are accepted as input beside the keywords that the kinds give back.
    EXPECT_EQ(activity_kind_by_name("armor_on"), ACT_ARMOUR_ON);
    EXPECT_EQ(activity_kind_by_name("armor_off"), ACT_ARMOUR_OFF);
    EXPECT_EQ(activity_kind_by_name("memorize"), ACT_MEMORISE);
    EXPECT_EQ(activity_kind_by_name("jewelry_on"), ACT_JEWELLERY_ON);
    // Matching heeds case, and an unknown keyword gives the count, one past the last valid number.
    // In the other direction a number without a keyword gives an empty string.
    EXPECT_EQ(activity_kind_by_name("Rest"), NUM_ACTIVITIES);
    EXPECT_EQ(activity_interrupt_by_name("hp loss"), NUM_ACTIVITY_INTERRUPTS);
    EXPECT_EQ(activity_kind_name(20), "");
    EXPECT_EQ(activity_interrupt_name(-1), "");
}

TEST(class_by_name, beginning_wins_else_the_last_that_contains) {
    // Case is ignored here. Empty text matches the first class, and text that fits no class gives
    // -1.
    EXPECT_EQ(class_by_name("knight"), 20);
    EXPECT_EQ(class_by_name("f"), 0);
    EXPECT_EQ(class_by_name("EARTH"), 16);
    EXPECT_EQ(class_by_name("quit"), -1);
    EXPECT_EQ(class_by_name("elementalist"), 16);
    EXPECT_EQ(class_by_name(""), 0);
    EXPECT_EQ(class_by_name(std::string(200, 'w')), -1);
}
