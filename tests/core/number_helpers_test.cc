/*
 * Checks small number helpers against results worked out by hand, and the scope guards that write
 * a value back to a variable when they are destroyed.
 */
#include "core/number_helpers.h"

#include <gtest/gtest.h>

#include "core/saved_value_guard.h"

namespace {

// The thresholds run from first to last in steps of step, and a cap of -1 means none. For value
// 100: 10 + 90/2 = 55, 20 + 35/2 = 37, 30 + 7/2 = 33, and 33 isn't above 40.
struct diminishing_case {
    int value, step, first, last, cap;
    int result;
};

const diminishing_case diminishing_cases[] = {
    {10, 10, 10, 50, -1, 10},    // at the threshold: unchanged
    {30, 10, 10, 50, -1, 20},    // 10 + 20/2 = 20, then 20 is not above 20
    {100, 10, 10, 50, -1, 33},   // 55, then 37 above 20, then 33 above 30
    {100, 10, 10, 50, 30, 30},   // capped
    {100, 10, 60, 50, -1, 100},  // first above last: no halving
};

TEST(number_helpers, diminishing_value_halves_the_excess_per_band) {
    for (const auto& c : diminishing_cases) {
        SCOPED_TRACE(testing::Message() << c.value << " from " << c.first);
        EXPECT_EQ(diminishing_value(c.value, c.step, c.first, c.last, c.cap), c.result);
    }
}

TEST(number_helpers, capped_dice_keep_doubling_until_the_sides_fit) {
    dice_spec d(2, 40);
    // Each round halves the sides and doubles the count: 2d40, 4d20, 8d10.
    cap_dice_sides(d, 12);
    EXPECT_EQ(d.count, 8);
    EXPECT_EQ(d.sides, 10);

    dice_spec small(3, 6);
    cap_dice_sides(small, 12);
    EXPECT_EQ(small.count, 3);
    EXPECT_EQ(small.sides, 6);

    // A cap no dice can meet ends at 0 sides instead of looping.
    dice_spec odd(1, 5);
    // The sides go 5, 2, 1, 0 in integer halves.
    cap_dice_sides(odd, -1);
    EXPECT_EQ(odd.sides, 0);
}

TEST(number_helpers, all_bits_set_needs_every_bit_of_the_mask) {
    EXPECT_TRUE(all_bits_set(0x7, 0x5));
    EXPECT_FALSE(all_bits_set(0x4, 0x5));
    EXPECT_TRUE(all_bits_set(0x0, 0x0));
}

// The inner blocks matter, since the restoring happens at their closing brace. One argument keeps
// the current value, a second sets a new one, and a third replaces the value to restore.
TEST(saved_value_guard, restores_the_value_it_was_told_to) {
    int v = 1;
    {
        saved_int_guard keep(v);
        v = 5;
    }
    EXPECT_EQ(v, 1);
    {
        saved_int_guard set(v, 7);
        EXPECT_EQ(v, 7);
    }
    EXPECT_EQ(v, 1);
    {
        saved_int_guard set(v, 7, 9);
        EXPECT_EQ(v, 7);
    }
    EXPECT_EQ(v, 9);

    unsigned char b = 3;
    {
        saved_byte_guard set(b, 200);
        EXPECT_EQ(b, 200);
    }
    EXPECT_EQ(b, 3);
}

}  // namespace
