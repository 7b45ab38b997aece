#include "game/new_game_setup.h"

#include <gtest/gtest.h>

#include "core/branch.h"
#include "core/random.h"

namespace {

struct drawn_depth { int branch; int low; int high; };

// In the order of the draws.
const drawn_depth drawn_depths[] = {
    {BRANCH_TEMPLE, 4, 7},    {BRANCH_ORCISH_MINES, 6, 11}, {BRANCH_ELVEN_HALLS, 3, 4},
    {BRANCH_LAIR, 8, 13},     {BRANCH_HIVE, 11, 16},        {BRANCH_SLIME_PITS, 3, 9},
    {BRANCH_SWAMP, 2, 7},     {BRANCH_SNAKE_PIT, 3, 8},     {BRANCH_VAULTS, 14, 19},
    {BRANCH_CRYPT, 2, 4},     {BRANCH_HALL_OF_BLADES, 4, 6}, {BRANCH_TOMB, 2, 3},
};

class branch_depths : public testing::Test {
protected:
    void TearDown() override { branches = saved_; }

private:
    decltype(branches) saved_ = branches;
};

TEST_F(branch_depths, are_drawn_in_order_and_the_shoals_get_no_entrance) {
    seed_rng(20240611);
    int expected[std::size(drawn_depths)];
    for (std::size_t i = 0; i < std::size(drawn_depths); ++i)
        expected[i] = random_range(drawn_depths[i].low, drawn_depths[i].high);
    const int next_draw = random2(1000);

    seed_rng(20240611);
    randomise_branch_depths();
    for (std::size_t i = 0; i < std::size(drawn_depths); ++i) {
        SCOPED_TRACE(drawn_depths[i].branch);
        EXPECT_EQ(branches[drawn_depths[i].branch].start_depth, expected[i]);
    }
    EXPECT_EQ(branches[BRANCH_SHOALS].start_depth, -1);
    // The Shoals take no draw: the generator has moved on by exactly twelve.
    EXPECT_EQ(random2(1000), next_draw);
    EXPECT_EQ(branches[BRANCH_DUNGEON].start_depth, -1);
    EXPECT_EQ(branches[BRANCH_VAV].start_depth, 27);
}

TEST_F(branch_depths, stay_within_their_ranges_and_reach_both_ends) {
    bool low_seen[std::size(drawn_depths)] = {};
    bool high_seen[std::size(drawn_depths)] = {};
    seed_rng(7);
    for (int game = 0; game < 300; ++game) {
        randomise_branch_depths();
        for (std::size_t i = 0; i < std::size(drawn_depths); ++i) {
            const int d = branches[drawn_depths[i].branch].start_depth;
            ASSERT_GE(d, drawn_depths[i].low) << drawn_depths[i].branch;
            ASSERT_LE(d, drawn_depths[i].high) << drawn_depths[i].branch;
            low_seen[i] |= d == drawn_depths[i].low;
            high_seen[i] |= d == drawn_depths[i].high;
        }
    }
    for (std::size_t i = 0; i < std::size(drawn_depths); ++i) {
        SCOPED_TRACE(drawn_depths[i].branch);
        EXPECT_TRUE(low_seen[i]);
        EXPECT_TRUE(high_seen[i]);
    }
}

}  // namespace
