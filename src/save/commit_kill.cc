/*
 * Makes the game raise a signal on itself at a chosen step of a chosen commit. Arming fills three
 * fields of game_state from the environment; the countdown is then moved on once per commit and
 * yields the step that kill_at_commit_step compares with.
 */
#include "save/commit_kill.h"

#include <charconv>
#include <csignal>
#include <cstdlib>

#include "core/game_state.h"

namespace {

// A decimal number from 1 up, digits only: from_chars alone would take a sign.
std::optional<int> positive_number(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches a number too large for an int, such as 99999999999, and 0.
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

// The point a variable names; nullopt when it is unset or malformed.
std::optional<commit_kill_point> commit_kill_point_of(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? parse_commit_kill_point(text) : std::nullopt;
}

}  // namespace

std::optional<commit_kill_point> parse_commit_kill_point(std::string_view text) {
    // Only the first colon splits: "2:3:4" leaves "3:4" for the step, which is refused.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> commit = positive_number(text.substr(0, colon));
    const std::optional<int> step = positive_number(text.substr(colon + 1));
    if (!commit || !step)
        return std::nullopt;
    return commit_kill_point{*commit, *step};
}

void arm_commit_kill_from_environment() {
    std::optional<commit_kill_point> point = commit_kill_point_of("QUARN_TEST_KILL_AT_COMMIT");
    int signal = SIGKILL;
    // A malformed kill variable counts as unset, so the hangup variable is still read.
    if (!point) {
        point = commit_kill_point_of("QUARN_TEST_HANGUP_AT_COMMIT");
        signal = SIGHUP;
    }
    game_state.commits_until_kill = point ? point->commit : 0;
    game_state.commit_kill_step = point ? point->step : 0;
    game_state.commit_kill_signal = point ? signal : 0;
}

int commit_kill_step_of_next_commit() {
    // Each call uses up one commit. Armed with 3, the first two calls leave 2 and 1 and answer 0,
    // the third reaches 0 and answers the step. After that the first test holds and no later
    // commit is hit.
    if (game_state.commits_until_kill <= 0 || --game_state.commits_until_kill > 0)
        return 0;
    return game_state.commit_kill_step;
}

void kill_at_commit_step(int armed_step, int done) {
    if (armed_step != 0 && done == armed_step)
        std::raise(game_state.commit_kill_signal);
}
