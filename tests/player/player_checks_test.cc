/*
 * Checks whether the player can pay a cost in health or magic, how hit points are clamped, and
 * when penance counts. The fixture replaces the global `you` around each test, so a test sets only
 * the fields it needs.
 */
#include "player/player_checks.h"

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "../support/printed_messages.h"
#include "names/god_names.h"
#include "world/player.h"

namespace {

class player_checks : public headless_console, public testing::Test {
protected:
    void SetUp() override { you = player(); }
    void TearDown() override { you = player(); }
};

TEST_F(player_checks, spending_needs_enough_and_says_so_unless_quiet) {
    you.hp = 10;
    you.magic_points = 3;
    // Health must stay above zero after paying, so 10 points cannot pay 10 but can pay 9. Magic
    // may be spent to the last point: 3 pays 3.
    EXPECT_FALSE(have_vitality_for(10, true));
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_TRUE(have_vitality_for(9));
    EXPECT_FALSE(have_vitality_for(10));
    EXPECT_EQ(printed_messages().back(), "You haven't enough vitality at the moment.");
    EXPECT_TRUE(have_magic_for(3));
    EXPECT_FALSE(have_magic_for(4));
    EXPECT_EQ(printed_messages().back(), "You haven't enough magic at the moment.");
}

TEST_F(player_checks, hit_points_are_limited_from_above_or_below) {
    const struct {
        int hp, value;
        bool raise;
        int after;
    } rows[] = {{5, 8, true, 8}, {9, 8, true, 9}, {9, 8, false, 8}, {5, 8, false, 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hp * 10 + row.raise);
        you.hp = row.hp;
        you.redraw_hit_points = false;
        limit_hit_points(row.value, row.raise);
        EXPECT_EQ(you.hp, row.after);
        // The redraw flag is expected even where the clamp changes nothing, as with 9 raised to at
        // least 8.
        EXPECT_TRUE(you.redraw_hit_points);
    }
}

TEST_F(player_checks, penance_counts_only_with_the_god_worshipped) {
    you.penance[GOD_ZIN] = 5;
    EXPECT_FALSE(player_under_penance());
    you.religion = GOD_ZIN;
    EXPECT_TRUE(player_under_penance());
    you.penance[GOD_ZIN] = 0;
    EXPECT_FALSE(player_under_penance());
}

}  // namespace
