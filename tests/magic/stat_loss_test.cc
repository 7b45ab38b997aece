/*
 * Checks lose_stat, which lowers one of three player attributes, prints how it felt and returns
 * whether anything was really lost. One test covers the floor at zero and the wording, the other
 * the sustain rings and the flag that overrides them. The player's attributes are global state, so
 * both tests set the starting value themselves.
 */
#include "magic/stat_loss.h"

#include <gtest/gtest.h>

#include "../support/plain_player_console.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "options/option_values.h"
#include "world/player.h"

namespace {

class stat_loss : public plain_player_console {};

TEST_F(stat_loss, the_stat_falls_to_zero_at_most_and_says_so) {
    struct row {
        int stat, before, amount, after;
        bool lost;
        const char* message;
    };
    // The loss stops at zero: 2 less 5 gives 0, not -3. The result is true only when the value
    // changed, so a stat already at 0, or an amount of 0, gives false and the "for a moment"
    // wording.
    const row rows[] = {
        {0, 15, 3, 12, true, "You feel weakened."},
        {1, 2, 5, 0, true, "You feel clumsy."},
        {2, 10, 127, 0, true, "You feel dopey."},
        {2, 0, 3, 0, false, "You feel dopey for a moment."},
        {0, 15, 0, 15, false, "You feel weakened for a moment."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.message);
        messages.history.clear();
        // The order fixes what the stat numbers mean: 0 is strength, 1 dexterity, 2 intelligence.
        signed char* stats[] = {&you.strength, &you.dex, &you.intel};
        *stats[r.stat] = static_cast<signed char>(r.before);
        EXPECT_EQ(lose_stat(r.stat, r.amount, false), r.lost);
        EXPECT_EQ(*stats[r.stat], r.after);
        EXPECT_TRUE(only_message_is(r.message));
    }
}

TEST_F(stat_loss, each_ring_of_sustain_abilities_halves_the_loss_unless_forced) {
    put_in_pack(0, make_item(ICLASS_JEWELLERY, RING_SUSTAIN_ABILITIES));
    put_in_pack(1, make_item(ICLASS_JEWELLERY, RING_SUSTAIN_ABILITIES));
    you.equipment[EQ_LEFT_RING] = 0;
    you.equipment[EQ_RIGHT_RING] = 1;
    you.strength = 15;
    // Two rings halve twice, rounding down: 3 becomes 1 and then 0, so nothing is lost.
    EXPECT_FALSE(lose_stat(0, 3, false));
    EXPECT_TRUE(only_message_is("You feel weakened for a moment."));
    EXPECT_EQ(you.strength, 15);
    // Here 8 becomes 4 and then 2, taking strength from 15 to 13.
    EXPECT_TRUE(lose_stat(0, 8, false));
    EXPECT_EQ(you.strength, 13);
    // The forced loss ignores both rings, so the full 3 comes off and 13 becomes 10.
    EXPECT_TRUE(lose_stat(0, 3, true));
    EXPECT_EQ(you.strength, 10);
}

}  // namespace
