/*
 * Checks how an element colour, a number that stands for a changing colour, becomes a plain one.
 * The first tests call the pure functions with a chosen roll and need no set-up. The fixture tests
 * go through resolve_element_colour, which also depends on the level's floor and rock colours, the
 * player's branch and the shared random generator.
 */
#include "world/element_colour.h"

#include <gtest/gtest.h>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "../support/global_reset.h"
#include "world/player.h"

namespace {

// One row: with this element and this roll from 0 to 119, the given colour must come out. Fire,
// for example, gives 4 up to roll 39 and 14 from roll 40.
struct roll_case {
    int element;
    int roll;
    int colour;
};

// The band edges of a few elements, and the elements that ignore the roll.
const roll_case roll_cases[] = {
    {ETC_FIRE, 0, 4},     {ETC_FIRE, 39, 4},    {ETC_FIRE, 40, 14},  {ETC_FIRE, 119, 12},
    {ETC_JEWEL, 0, 15},   {ETC_JEWEL, 12, 14},  {ETC_JEWEL, 107, 2}, {ETC_JEWEL, 108, 1},
    {ETC_GILA, 89, 14},   {ETC_GILA, 90, 12},   {ETC_GILA, 105, 4},  {ETC_ELVEN, 99, 9},
    {ETC_DARK, 119, 8},   {ETC_MIST, 100, 1},   {ETC_WARP, 60, 5},   {ETC_NECRO, 80, 5},
};

TEST(element_colour, rolls_fall_into_their_bands) {
    for (const auto& c : roll_cases) {
        SCOPED_TRACE(testing::Message() << c.element << " roll " << c.roll);
        EXPECT_EQ(element_colour_for_roll(c.element, c.roll, 7), c.colour);
    }
}

TEST(element_colour, only_the_low_seven_bits_make_an_element) {
    EXPECT_FALSE(is_element_colour(15));
    EXPECT_TRUE(is_element_colour(32));
    EXPECT_TRUE(is_element_colour(65));
    // Higher bits are masked off first: 0x100 | 4 leaves 4, a plain colour, and 0x100 | 40 leaves
    // 40, an element.
    EXPECT_FALSE(is_element_colour(0x100 | 4));
    EXPECT_TRUE(is_element_colour(0x100 | 40));
}

class resolving : public clean_globals {
protected:
    void SetUp() override {
        // The base set-up runs first so that it cannot undo the values set here.
        clean_globals::SetUp();
        current_level.floor_colour = 6;
        current_level.rock_colour = 0;
        you.branch = BRANCH_DUNGEON;
    }
};

TEST_F(resolving, fixed_rolls_and_plain_colours) {
    EXPECT_EQ(resolve_element_colour(32, true), 4);
    EXPECT_EQ(resolve_element_colour(55, true), 15);
    EXPECT_EQ(resolve_element_colour(12, false), 12);
    // Floor and rock become the level's colours; a rock colour of 0 stays black
    // because it is no element.
    EXPECT_EQ(resolve_element_colour(ETC_FLOOR, true), 6);
    EXPECT_EQ(resolve_element_colour(ETC_ROCK, true), 0);
}

// Skipping the draw for an element that ignores it would shift the random numbers that follow.
// Here the number after seed 42 and one random2(120) must equal the number after the same seed and
// one resolve.
TEST_F(resolving, every_element_draws_one_roll_even_when_unused) {
    seed_rng(42);
    random2(120);
    const std::uint32_t after_one = random_int();
    seed_rng(42);
    EXPECT_EQ(resolve_element_colour(ETC_DARK, false), 8);
    EXPECT_EQ(random_int(), after_one);
}

TEST_F(resolving, stone_is_the_rock_colour_only_in_vav) {
    current_level.rock_colour = 9;
    // Outside BRANCH_VAV the rock colour of 9 is ignored and stone stays 7.
    EXPECT_EQ(resolve_element_colour(ETC_STONE, true), 7);
    you.branch = BRANCH_VAV;
    EXPECT_EQ(resolve_element_colour(ETC_STONE, true), 9);
    // A result of 0 is shown as green.
    current_level.rock_colour = 0;
    EXPECT_EQ(resolve_element_colour(ETC_STONE, true), 2);
}

}  // namespace
