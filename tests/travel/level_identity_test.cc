/*
 * Checks how levels are named, parsed, ordered and connected. The first group derives a level_id
 * from the player's branch, depth and level type; the second works on ids directly and on the
 * graph of branches, whose links come from the entrances stored in overview_branch_stairs. A
 * branch without an entry there has no known way up, so several tests ask the same question before
 * and after adding one.
 */
#include "travel/level_identity.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/global_reset.h"
#include "core/branch.h"
#include "travel/dungeon_overview.h"
#include "world/player.h"

namespace {

class current_level_identity : public testing::Test {
protected:
    void TearDown() override {
        you.branch = saved_branch_;
        you.depth = saved_depth_;
        you.level_type = saved_type_;
    }

private:
    // These initialisers run when the fixture is built, before the test body changes the player,
    // so TearDown restores the values from before the test.
    int saved_branch_ = you.branch;
    int saved_depth_ = you.depth;
    int saved_type_ = you.level_type;
};

TEST_F(current_level_identity, gives_the_depth_within_the_branch) {
    you.branch = BRANCH_ELVEN_HALLS;
    you.depth = 11;
    you.level_type = LEVEL_DUNGEON;
    const level_id here = current_level_id();
    EXPECT_EQ(here.branch, BRANCH_ELVEN_HALLS);
    // The player's 11 counts from the top of the dungeon and becomes level 2 of this branch, so
    // level 1 lies at 10.
    EXPECT_EQ(here.depth, 2);
    EXPECT_EQ(here.level_type, LEVEL_DUNGEON);
    // The low byte is the depth within the branch, 2.
    EXPECT_EQ(here.packed(), 0x0302);
    EXPECT_EQ(here.describe(true, true), "Level 2 of the Elven Halls");
    EXPECT_EQ(here.describe(false, true), "Elf:2");
}

TEST_F(current_level_identity, special_levels_lie_in_no_branch) {
    // The branch and depth are still filled in, but the level type overrides them: the id gets
    // NUM_BRANCHES for no branch and -1 for no depth.
    you.branch = BRANCH_LAIR;
    you.depth = 12;
    you.level_type = LEVEL_LABYRINTH;
    const level_id here = current_level_id();
    EXPECT_EQ(here.branch, NUM_BRANCHES);
    EXPECT_EQ(here.depth, -1);
    EXPECT_EQ(here.level_type, LEVEL_LABYRINTH);
    EXPECT_EQ(here.describe(false, true), "Lab");
}

}  // namespace

namespace {

// The tests add entrances without removing them and expect none at the start, so they need globals
// reset around each test.
class branch_graph : public clean_globals {};

TEST_F(branch_graph, level_specs_parse_or_name_their_fault) {
    // A missing depth means 1 and $ the branch's last level, 27 for the Dungeon. Depth 0 is
    // accepted and kept, and a depth after a special level is ignored.
    const struct {
        const char* spec;
        level_id expected;
    } good[] = {
        {"D", level_id(BRANCH_DUNGEON, 1, LEVEL_DUNGEON)},
        {"D:$", level_id(BRANCH_DUNGEON, 27, LEVEL_DUNGEON)},
        {"Lair:0", level_id(BRANCH_LAIR, 0, LEVEL_DUNGEON)},
        {"Lab:7", level_id(LEVEL_LABYRINTH)},
        {"Pan", level_id(LEVEL_PANDEMONIUM)},
    };
    for (const auto& c : good) {
        SCOPED_TRACE(c.spec);
        EXPECT_EQ(parse_level_spec(c.spec), c.expected);
    }
    const struct {
        const char* spec;
        const char* error;
    } bad[] = {
        {"Nowhere:2", "Invalid branch \"Nowhere\" in spec \"Nowhere:2\""},
        {"Orc:9", "Invalid depth for Orc in spec \"Orc:9\""},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.spec);
        // The parser reports a fault by throwing a std::string, so reaching the line after the
        // call is itself a failure.
        try {
            parse_level_spec(c.spec);
            ADD_FAILURE() << "no error";
        } catch (const std::string& error) {
            EXPECT_EQ(error, c.error);
        }
    }
}

TEST_F(branch_graph, special_levels_are_one_level_and_sort_after_the_ordinary_ones) {
    // The branch and depth given for a special level do not count in the comparison.
    EXPECT_EQ(level_id(LEVEL_PANDEMONIUM), level_id(BRANCH_DUNGEON, 3, LEVEL_PANDEMONIUM));
    EXPECT_TRUE(level_id(BRANCH_TOMB, 3, LEVEL_DUNGEON) < level_id(LEVEL_LABYRINTH));
    // No level may sort before itself, or ordered containers keyed by level_id would misbehave.
    // Among ordinary levels the branch decides before the depth, so D:9 precedes the Temple's
    // level 1.
    EXPECT_FALSE(level_id(LEVEL_LABYRINTH) < level_id(LEVEL_LABYRINTH));
    EXPECT_TRUE(level_id(BRANCH_DUNGEON, 9, LEVEL_DUNGEON) < level_id(BRANCH_TEMPLE, 1, LEVEL_DUNGEON));
}

TEST_F(branch_graph, going_up_leads_to_the_entrance_the_overview_saw) {
    // A depth of -1 means that no level above is known: D:1 has none, and the Lair's entrance has
    // not been recorded yet.
    EXPECT_EQ(level_above(level_id(BRANCH_DUNGEON, 1, LEVEL_DUNGEON), false).depth, -1);
    EXPECT_EQ(level_above(level_id(BRANCH_LAIR, 1, LEVEL_DUNGEON), false).depth, -1);
    overview_branch_stairs[BRANCH_LAIR] = level_id(BRANCH_DUNGEON, 8, LEVEL_DUNGEON);
    EXPECT_EQ(level_above(level_id(BRANCH_LAIR, 1, LEVEL_DUNGEON), false), level_id(BRANCH_DUNGEON, 8, LEVEL_DUNGEON));
    // With true the answer skips the levels between and goes from Lair:4 straight to the branch's
    // entrance.
    EXPECT_EQ(level_above(level_id(BRANCH_LAIR, 4, LEVEL_DUNGEON), true), level_id(BRANCH_DUNGEON, 8, LEVEL_DUNGEON));
    // hell_exit counts from 0, so 11 leads out to D:12, without any entry in the overview.
    you.hell_exit = 11;
    EXPECT_EQ(level_above(level_id(BRANCH_VESTIBULE_OF_HELL, 1, LEVEL_DUNGEON), false),
              level_id(BRANCH_DUNGEON, 12, LEVEL_DUNGEON));
    // The bottom level of a branch is its own level below.
    EXPECT_EQ(level_below(level_id(BRANCH_LAIR, 10, LEVEL_DUNGEON)), level_id(BRANCH_LAIR, 10, LEVEL_DUNGEON));
}

TEST_F(branch_graph, level_distance_crosses_branches_where_their_entrances_are_known) {
    const level_id lair2(BRANCH_LAIR, 2, LEVEL_DUNGEON);
    const level_id d5(BRANCH_DUNGEON, 5, LEVEL_DUNGEON);
    EXPECT_EQ(level_distance(lair2, d5), -1);
    overview_branch_stairs[BRANCH_LAIR] = level_id(BRANCH_DUNGEON, 8, LEVEL_DUNGEON);
    // One step up to Lair:1, one to the entrance on D:8 and three to D:5 make 5. The way back is
    // just as long.
    EXPECT_EQ(level_distance(lair2, d5), 5);
    EXPECT_EQ(level_distance(d5, lair2), 5);
    EXPECT_EQ(level_distance(d5, level_id(BRANCH_DUNGEON, 2, LEVEL_DUNGEON)), 3);
    overview_branch_stairs[BRANCH_SWAMP] = level_id(BRANCH_LAIR, 3, LEVEL_DUNGEON);
    // Two branches are crossed: 2 steps from Swamp:2 to Lair:3, 3 more to D:8 and 3 to D:5.
    EXPECT_EQ(level_distance(level_id(BRANCH_SWAMP, 2, LEVEL_DUNGEON), d5), 2 + 3 + 3);
    EXPECT_EQ(level_distance(level_id(LEVEL_ABYSS), level_id(LEVEL_ABYSS)), 0);
}

TEST_F(branch_graph, known_branches_and_default_depths) {
    EXPECT_TRUE(branch_is_known(BRANCH_DUNGEON));
    EXPECT_FALSE(branch_is_known(BRANCH_LAIR));
    overview_branch_stairs[BRANCH_LAIR] = level_id(BRANCH_DUNGEON, 8, LEVEL_DUNGEON);
    EXPECT_TRUE(branch_is_known(BRANCH_LAIR));
    you.branch = BRANCH_LAIR;
    you.depth = absolute_depth(BRANCH_LAIR, 3);
    // From Lair:3 the Dungeon's default is the level that holds the Lair's entrance, 8. The
    // player's own branch gives 1, whatever the present depth.
    EXPECT_EQ(default_travel_depth(BRANCH_DUNGEON), 8);
    EXPECT_EQ(default_travel_depth(BRANCH_LAIR), 1);
}

}  // namespace
