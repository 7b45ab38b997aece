#include "travel/level_identity.h"

#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(here.depth, 2);
    EXPECT_EQ(here.level_type, LEVEL_DUNGEON);
    EXPECT_EQ(here.packed(), 0x0302);
    EXPECT_EQ(here.describe(true, true), "Level 2 of the Elven Halls");
    EXPECT_EQ(here.describe(false, true), "Elf:2");
}

TEST_F(current_level_identity, special_levels_lie_in_no_branch) {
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
