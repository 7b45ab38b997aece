/*
 * Checks hunger in layers: the plain mapping from a nutrition number to a state, the words printed
 * when nutrition is added or used, and the limits that species put on the stored value. The
 * fixture tests write the global `you` directly, call one of the nutrition functions and then read
 * back the number, the state and the captured messages. Because the stored state decides whether a
 * change crosses a boundary, it has to agree with the nutrition before the call under test.
 */
#include "player/hunger.h"

#include <gtest/gtest.h>

#include "names/species.h"
#include "player_fixture.h"

namespace {

// The rows sit on both sides of the boundaries: 1000 is the last value of state 1 and 1001 the
// first of state 2, so a bound moved by one fails here.
TEST(hunger_states, nutrition_ranges_give_the_eight_states) {
    const struct {
        int nutrition;
        int state;
    } cases[] = {{0, 1},    {1000, 1}, {1001, 2}, {1533, 2}, {1534, 3},  {2066, 3},
                 {2067, 4}, {2600, 4}, {2601, 5}, {6999, 5}, {7000, 6},  {8999, 6},
                 {9000, 7}, {10999, 7}, {11000, 8}, {12000, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nutrition);
        EXPECT_EQ(hunger_state_for(c.nutrition), c.state);
    }
    EXPECT_STREQ(hunger_state_word(2), "Near Starving");
    EXPECT_STREQ(hunger_state_word(5), "");
}

using hunger = player_fixture;

// One line at most comes out of a change. Crossing into a lower state prints that state's line on
// the food channel, while staying inside a state prints a line worded by the size of the change.
// For example 2100 - 1000 = 1100 goes from state 4 past 3 to 2, and just the line for 2 appears.
// The last row loses 100 points but is worded as a loss of 500, so the requested amount picks the
// words.
TEST_F(hunger, changes_print_the_state_or_the_nutrition_message) {
    const struct {
        int start;
        int change;  // added when positive, used when negative
        int nutrition;
        int state;
        const char* message;  // null: nothing printed
        int channel;
    } cases[] = {
        {6000, 0, 6000, 5, nullptr, 0},
        {6000, 20000, 12000, 8, nullptr, 0},
        {8000, 500, 8500, 6, "You feel quite a bit more full.", MSGCH_PLAIN},
        {2100, -500, 1600, 3, "You are feeling very hungry.", MSGCH_FOOD},
        {2100, -1000, 1100, 2, "You are near starving.", MSGCH_FOOD},
        {5000, -50, 4950, 5, "You feel slightly more hungry.", MSGCH_PLAIN},
        {5000, 300, 5300, 5, "You feel somewhat less hungry.", MSGCH_PLAIN},
        {8000, -900, 7100, 6, "You feel a lot less full.", MSGCH_PLAIN},
        {1100, -200, 900, 1, "You are starving!", MSGCH_FOOD},
        {100, -500, 0, 1, "You feel quite a bit more hungry.", MSGCH_PLAIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.change);
        you.nutrition = c.start;
        // Brings the stored state in line with the new start value; otherwise the change would be
        // measured against the state left by the previous row. Whatever this prints is dropped by
        // the next call.
        update_hunger_state(true);
        forget_printed();
        you.redraw_status_flags = 0;
        if (c.change >= 0)
            add_nutrition(c.change);
        else
            use_nutrition(-c.change);
        EXPECT_EQ(you.nutrition, c.nutrition);
        EXPECT_EQ(you.hunger_state, c.state);
        if (!c.message) {
            EXPECT_TRUE(printed().empty());
            continue;
        }
        ASSERT_EQ(printed().size(), 1u);
        EXPECT_EQ(printed()[0], c.message);
        EXPECT_EQ(last_channel(), c.channel);
    }
}

TEST_F(hunger, quiet_silences_only_the_nutrition_message) {
    you.nutrition = 5000;
    add_nutrition(100, true);
    EXPECT_TRUE(printed().empty());
    // 2700 - 200 = 2500 crosses from state 5 to 4, so the state line still comes out although the
    // call is quiet, and the status flag is raised.
    you.nutrition = 2700;
    use_nutrition(200, true);
    EXPECT_EQ(you.hunger_state, HS_HUNGRY);
    EXPECT_EQ(you.redraw_status_flags & 1, 1);
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0], "You are feeling hungry.");
}

// The vampire is held to 701 through 10999: 700 is lifted to 701 by the state update itself, and
// 701 + 11000 stops at 10999. The ghoul tops out at 6999, while 3000 lies inside its range and is
// stored unchanged.
TEST_F(hunger, species_clamps_and_the_fully_undead) {
    you.species = SPECIES_VAMPIRE;
    you.nutrition = 700;
    update_hunger_state(true);
    EXPECT_EQ(you.nutrition, 701);
    add_nutrition(11000, true);
    EXPECT_EQ(you.nutrition, 10999);

    you.species = SPECIES_GHOUL;
    you.nutrition = 6000;
    set_nutrition(9000, true);
    EXPECT_EQ(you.nutrition, 6999);
    set_nutrition(3000, true);
    EXPECT_EQ(you.nutrition, 3000);

    you.species = SPECIES_MUMMY;
    // With this undead state, using, setting and adding all leave nutrition at 6000 and print
    // nothing, even without the quiet argument.
    you.undead_state = 2;
    you.nutrition = 6000;
    you.hunger_state = HS_SATISFIED;
    use_nutrition(5000);
    set_nutrition(100);
    add_nutrition(4000);
    EXPECT_EQ(you.nutrition, 6000);
    EXPECT_TRUE(printed().empty());
}

}  // namespace
