// The crash tests' kill of the game inside a commit: QUARN_TEST_KILL_AT_COMMIT=N:K raises
// SIGKILL in the N-th commit of the run, where commit_stopping_after(K) would stop it;
// QUARN_TEST_HANGUP_AT_COMMIT=N:K raises SIGHUP there instead, as a closing terminal sends it.
#pragma once

#include <optional>
#include <string_view>

struct commit_kill_point {
    int commit = 0;  // the N-th commit of the run, from 1
    int step = 0;    // the step of that commit after which the game dies, from 1
};

// "N:K", each a decimal number from 1 up with nothing else around it; nullopt otherwise.
std::optional<commit_kill_point> parse_commit_kill_point(std::string_view text);
// Reads the two variables once, at the start; the kill wins when both name a commit. Unset or
// malformed arms nothing.
void arm_commit_kill_from_environment();
// Called as each commit begins: the step after which this one is to be killed, 0 for none.
int commit_kill_step_of_next_commit();
// Kills the game at once, as a crash would, or hangs it up, when done is the armed step (0
// never is).
void kill_at_commit_step(int armed_step, int done);
