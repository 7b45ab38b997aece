/*
 * Checks the table of dungeon branches and the arithmetic between a depth inside a branch and the
 * absolute depth below the surface. Branch depths count from 1 and absolute depths from 0, and a
 * branch adds the start depths of the branches it hangs from. Some tests write to the global table
 * and player without putting them back, so the tests that follow rely on the fixture for fresh
 * values.
 */
#include "core/branch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../support/global_reset.h"
#include "world/player.h"
#include "world/player_whereabouts.h"

namespace {

class branch_table : public clean_globals {};

TEST_F(branch_table, rows_are_numbered_and_unused_rows_have_no_names) {
    for (int b = 0; b < NUM_BRANCHES; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(branches[b].id, b);
        // Each check below compares two conditions for equality, so it works in both directions:
        // an unused row must lack the value, and a used row must have it.
        const bool unused = b == BRANCH_UNUSED_19 || b == BRANCH_UNUSED_20 || b == BRANCH_UNUSED_22;
        EXPECT_EQ(branches[b].depth == -1, unused);
        EXPECT_EQ(branches[b].short_name == nullptr, unused);
        EXPECT_EQ(branches[b].abbreviation == nullptr, unused);
        EXPECT_EQ(branches[b].rarity_function == MONSTER_FUNCTIONS_NONE, unused);
        EXPECT_EQ(branches[b].is_hell == 1, b >= BRANCH_DIS && b <= BRANCH_TARTARUS);
        EXPECT_EQ(branches[b].entry_message != nullptr, b == BRANCH_HIVE);
    }
    EXPECT_STREQ(branches[BRANCH_HIVE].entry_message,
                 "You hear a buzzing sound coming from all directions.");
}

TEST_F(branch_table, dungeon_temple_vaults_and_hell_share_the_dungeon_population) {
    for (int b : {BRANCH_DUNGEON, BRANCH_TEMPLE, BRANCH_VAULTS, BRANCH_VESTIBULE_OF_HELL}) {
        SCOPED_TRACE(b);
        EXPECT_EQ(branches[b].rarity_function, MONSTER_FUNCTIONS_DUNGEON);
        EXPECT_EQ(branches[b].level_function, MONSTER_FUNCTIONS_DUNGEON);
    }
    EXPECT_EQ(branches[BRANCH_ORCISH_MINES].rarity_function, MONSTER_FUNCTIONS_MINES);
    EXPECT_EQ(branches[BRANCH_VAV].level_function, MONSTER_FUNCTIONS_VAV);
}

TEST_F(branch_table, branch_by_abbrev_compares_exactly) {
    struct abbrev_case { const char* text; int expected; };
    // The second argument, 99, is what comes back when nothing matches. Case, a trailing space,
    // the empty string and the full name all count as a miss, and a miss must also cope with the
    // null abbreviations of unused rows.
    const abbrev_case cases[] = {
        {"D", BRANCH_DUNGEON}, {"Orc", BRANCH_ORCISH_MINES}, {"Hell", BRANCH_VESTIBULE_OF_HELL},
        {"Vav", BRANCH_VAV},   {"orc", 99},                  {"Orc ", 99},
        {"", 99},              {"Dungeon", 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(branch_by_abbrev(c.text, 99), c.expected);
    }
}

TEST_F(branch_table, single_level_branches_and_rows_outside_the_table) {
    EXPECT_TRUE(branch_is_single_level(BRANCH_TEMPLE));
    EXPECT_TRUE(branch_is_single_level(BRANCH_HALL_OF_BLADES));
    EXPECT_TRUE(branch_is_single_level(BRANCH_VESTIBULE_OF_HELL));
    EXPECT_FALSE(branch_is_single_level(BRANCH_DUNGEON));
    EXPECT_FALSE(branch_is_single_level(BRANCH_UNUSED_19));
    EXPECT_FALSE(branch_is_single_level(-1));
    EXPECT_FALSE(branch_is_single_level(NUM_BRANCHES));
}

TEST_F(branch_table, absolute_depth_adds_the_entrance_chain) {
    struct depth_case { int branch; int depth; int expected; };
    // The result is the sum of the start depths along the chain, plus the depth, minus 1. Tomb
    // level 1 gives 5 + 3 + 17 + 1 - 1 = 25, and Tartarus level 7 gives 28 + 7 - 1 = 34. A number
    // outside the table adds no start depth, so 200 at depth 3 gives 2.
    const depth_case cases[] = {
        {BRANCH_DUNGEON, 1, 0},
        {BRANCH_DUNGEON, 27, 26},
        {BRANCH_ORCISH_MINES, 1, 6},
        {BRANCH_ELVEN_HALLS, 1, 10},
        // Tomb in Crypt (5) in Vaults (3) in the Dungeon (17).
        {BRANCH_TOMB, 1, 25},
        {BRANCH_VESTIBULE_OF_HELL, 1, 27},
        {BRANCH_DIS, 1, 28},
        {BRANCH_TARTARUS, 7, 34},
        {BRANCH_VAV, 1, 27},
        // Outside the table counts as the Dungeon.
        {-1, 1, 0},
        {NUM_BRANCHES, 5, 4},
        {200, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.branch << ":" << c.depth);
        EXPECT_EQ(absolute_depth(c.branch, c.depth), c.expected);
    }
}

TEST_F(branch_table, absolute_depth_follows_the_drawn_start_depths) {
    // Start depths are read from the table at call time. The Elven Halls hang from the Orcish
    // Mines, so moving both shifts level 2 of the Halls to 9 + 3 + 2 - 1 = 13.
    branches[BRANCH_ORCISH_MINES].start_depth = 9;
    branches[BRANCH_ELVEN_HALLS].start_depth = 3;
    EXPECT_EQ(absolute_depth(BRANCH_ORCISH_MINES, 1), 9);
    EXPECT_EQ(absolute_depth(BRANCH_ELVEN_HALLS, 2), 13);
}

TEST_F(branch_table, depth_in_branch_inverts_absolute_depth) {
    // The round trip covers unused rows too, and depths below the floor of short branches such as
    // the Temple, so neither function may clamp to a branch's real size.
    for (int b = 0; b < NUM_BRANCHES; ++b)
        for (int d = 1; d <= 5; ++d) {
            SCOPED_TRACE(testing::Message() << b << ":" << d);
            EXPECT_EQ(depth_in_branch(b, absolute_depth(b, d)), d);
        }
    EXPECT_EQ(depth_in_branch(BRANCH_DUNGEON, 0), 1);
    EXPECT_EQ(depth_in_branch(BRANCH_ORCISH_MINES, 6), 1);
}

TEST_F(branch_table, the_players_branch_and_depth) {
    player_whereabouts player;
    player.branch = BRANCH_ORCISH_MINES;
    player.depth = 8;
    EXPECT_EQ(your_branch(player).id, BRANCH_ORCISH_MINES);
    // The player's depth is absolute: with the Mines starting at 6, depth 8 is level 8 - 6 + 1 =
    // 3.
    EXPECT_EQ(current_depth_in_branch(player), 3);

    player.branch = 77;
    EXPECT_EQ(your_branch(player).id, BRANCH_DUNGEON);

    // The wrappers read the player.
    you.branch = BRANCH_ORCISH_MINES;
    you.depth = 8;
    EXPECT_EQ(your_branch().id, BRANCH_ORCISH_MINES);
    EXPECT_EQ(current_depth_in_branch(), 3);
}

}  // namespace
