/*
 * Checks how an environment value such as 3:12 turns into a signal raised part way through a
 * commit. Arming parses the value and stores the commit count, step and signal in game_state; each
 * commit then asks for its step, and kill_at_commit_step raises the signal when that step is
 * reached. Because this state and the environment belong to the whole process, tests clear them
 * afterwards or do the arming in a forked child.
 */
#include "save/commit_kill.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "core/game_state.h"
#include "platform/hangup_state.h"

namespace {

TEST(commit_kill, only_two_plain_positive_numbers_name_a_kill) {
    const auto parsed = parse_commit_kill_point("3:12");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->commit, 3);
    EXPECT_EQ(parsed->step, 12);
    // Leading zeros are accepted and the number is still read in base ten.
    ASSERT_TRUE(parse_commit_kill_point("007:1"));
    EXPECT_EQ(parse_commit_kill_point("007:1")->commit, 7);

    // Zero is refused in either place, as are signs, blanks and trailing text. The last two rows
    // overflow: 2147483648 is one more than a 32-bit int holds, and the twenty nines do not fit 64
    // bits either.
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
    // A freshly made record, not a copy of the current state: it supplies the default values
    // expected at the end.
    const game_state_record before = {};
    // Arms from the value, then lets four commits ask for their step. With 3:5 the first two get
    // 0, the third gets 5 and the fourth gets 0 again, since the count has run out.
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

// The hang-up's variable arms its commit with SIGHUP; where both name a commit, the kill's wins.
TEST(commit_kill, the_hangup_variable_arms_a_hang_up_unless_a_kill_is_armed) {
    // A kill value that cannot be parsed counts as none, so one:four lets the hang-up 2:3 through.
    // A hang-up with step 0 is refused likewise and arms nothing.
    const struct {
        const char* kill;
        const char* hangup;
        int commits;
        int step;
        int signal;
    } rows[] = {
        {nullptr, "2:3", 2, 3, SIGHUP},
        {"1:4", "2:3", 1, 4, SIGKILL},
        {"one:four", "2:3", 2, 3, SIGHUP},
        {nullptr, "2:0", 0, 0, 0},
        {nullptr, nullptr, 0, 0, 0},
    };
    const auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.kill ? row.kill : "-") + " " + (row.hangup ? row.hangup : "-"));
        set("QUARN_TEST_KILL_AT_COMMIT", row.kill);
        set("QUARN_TEST_HANGUP_AT_COMMIT", row.hangup);
        // No commit runs between rows, so arming must overwrite what the row before left: 2:0 has
        // to clear the 2, 3 and SIGHUP of the third row.
        arm_commit_kill_from_environment();
        EXPECT_EQ(game_state.commits_until_kill, row.commits);
        EXPECT_EQ(game_state.commit_kill_step, row.step);
        EXPECT_EQ(game_state.commit_kill_signal, row.signal);
    }
    unsetenv("QUARN_TEST_KILL_AT_COMMIT");
    unsetenv("QUARN_TEST_HANGUP_AT_COMMIT");
    reset_game_state();
}

// The armed step raises the hang-up: it ends a game not yet in play, and is only recorded once
// hang-ups are deferred, so that the commit goes on.
TEST(commit_kill, a_hang_up_at_the_armed_step_ends_the_program_or_is_recorded) {
    for (const bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred" : "not deferred");
        // The undeferred signal ends the process that raises it, so it is raised in a child.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("QUARN_TEST_HANGUP_AT_COMMIT", "1:2", 1);
            arm_commit_kill_from_environment();
            if (deferred)
                defer_hangups();
            const int step = commit_kill_step_of_next_commit();
            // The armed step is 2, so this call for step 1 must do nothing and the next one raises
            // SIGHUP.
            kill_at_commit_step(step, 1);
            kill_at_commit_step(step, 2);
            // Reached only if the signal did not end the child. Without deferral that is a
            // failure, because the parent expects death by SIGHUP.
            _exit(recorded_hangup() == hangup_cause::terminal_closed ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (deferred)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
    }
}

}  // namespace
