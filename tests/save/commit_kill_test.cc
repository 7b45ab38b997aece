#include "save/commit_kill.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/game_state.h"

namespace {

TEST(commit_kill, only_two_plain_positive_numbers_name_a_kill) {
    const auto parsed = parse_commit_kill_point("3:12");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->commit, 3);
    EXPECT_EQ(parsed->step, 12);
    ASSERT_TRUE(parse_commit_kill_point("007:1"));
    EXPECT_EQ(parse_commit_kill_point("007:1")->commit, 7);

    for (const char* malformed : {"", ":", "1", "1:", ":1", "0:1", "1:0", "00:1", "-1:2", "1:-2", "+1:2", "1:+2",
                                  " 1:2", "1:2 ", "1 :2", "1: 2", "1:2:3", "1::2", "a:b", "1:2x", "x1:2", "1.5:2",
                                  "0x10:2", "1,2", "2147483648:1", "1:99999999999999999999"}) {
        SCOPED_TRACE(std::string("\"") + malformed + "\"");
        EXPECT_FALSE(parse_commit_kill_point(malformed));
    }
}

// The variable is read once: a commit counts down only when a kill is armed, and the commit
// named is the only one that learns its step.
TEST(commit_kill, the_environment_arms_the_named_commit_or_nothing) {
    const game_state_record before = {};
    const auto armed_steps = [](const char* value) {
        if (value)
            setenv("QUARN_TEST_KILL_AT_COMMIT", value, 1);
        else
            unsetenv("QUARN_TEST_KILL_AT_COMMIT");
        arm_commit_kill_from_environment();
        std::string steps;
        for (int commit = 0; commit < 4; ++commit)
            steps += std::to_string(commit_kill_step_of_next_commit()) + " ";
        return steps;
    };
    EXPECT_EQ(armed_steps("3:5"), "0 0 5 0 ");
    EXPECT_EQ(armed_steps("1:2"), "2 0 0 0 ");
    EXPECT_EQ(armed_steps(nullptr), "0 0 0 0 ");
    EXPECT_EQ(armed_steps("3:0"), "0 0 0 0 ");
    EXPECT_EQ(armed_steps("three:five"), "0 0 0 0 ");
    unsetenv("QUARN_TEST_KILL_AT_COMMIT");
    EXPECT_EQ(game_state.commits_until_kill, before.commits_until_kill);
    EXPECT_EQ(game_state.commit_kill_step, before.commit_kill_step);
}

}  // namespace
