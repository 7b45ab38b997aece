/*
 * Checks the table of item appearances that init_item_appearances draws at random for a new game.
 * Each test seeds the generator and resets the global player before filling the table, so a
 * failure can be repeated from its seed. Together they cover distinct numbers within a row, the
 * potion looks that are reserved, and repeatability.
 */
#include "game/item_appearance_setup.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "items/item_appearance.h"
#include "items/item_kinds.h"
#include "world/player.h"

namespace {

TEST(item_appearance_setup, every_row_holds_distinct_numbers_in_range) {
    // Exclusive upper bounds, one per row: a value in the first row may be at most 191.
    const int limits[NUM_APPEARANCE_ROWS] = {192, 210, 151, 169, 151};
    for (unsigned seed : {1u, 2u, 77u, 4000u}) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        you.reset();
        init_item_appearances();
        for (int row = 0; row < NUM_APPEARANCE_ROWS; ++row) {
            std::set<int> seen;
            for (int kind = 0; kind < NUM_APPEARANCE_KINDS; ++kind) {
                const int value = you.item_descriptions[row][kind];
                EXPECT_LT(value, limits[row]);
                // The insertion reports false when the number is already in the set, which means
                // two kinds in this row look alike.
                EXPECT_TRUE(seen.insert(value).second) << "row " << row << " kind " << kind;
            }
        }
    }
}

TEST(item_appearance_setup, potions_never_look_like_the_fixed_ones) {
    for (unsigned seed : {3u, 9u, 31u}) {
        seed_rng(seed);
        you.reset();
        init_item_appearances();
        const auto& potions = you.item_descriptions[APPEARANCE_POTIONS];
        EXPECT_EQ(potions[POT_PORRIDGE], 167);
        EXPECT_EQ(potions[POT_WATER], 0);
        EXPECT_EQ(potions[POT_BLOOD], 8);
        for (int kind = 0; kind < NUM_APPEARANCE_KINDS; ++kind) {
            if (kind == POT_PORRIDGE || kind == POT_WATER || kind == POT_BLOOD)
                continue;
            const int value = potions[kind];
            EXPECT_NE(value, 0);
            EXPECT_NE(value, 167);
            // Rules out multiples of 14 from 70 upwards, such as 70 and 84; 56 is still allowed.
            EXPECT_FALSE(value % 14 == 0 && value >= 70) << value;
        }
    }
}

TEST(item_appearance_setup, the_same_seed_gives_the_same_table) {
    seed_rng(5);
    you.reset();
    init_item_appearances();
    const auto first = you.item_descriptions;
    seed_rng(5);
    // There is no reset before this second run, so it also shows that values left in the table do
    // not influence the new ones.
    init_item_appearances();
    for (int row = 0; row < NUM_APPEARANCE_ROWS; ++row)
        for (int kind = 0; kind < NUM_APPEARANCE_KINDS; ++kind)
            EXPECT_EQ(you.item_descriptions[row][kind], first[row][kind]);
    you.reset();
}

}  // namespace
