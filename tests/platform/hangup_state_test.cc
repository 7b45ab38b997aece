#include "platform/hangup_state.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace {

// The signal's handler as it stands.
void (*handler_of(int sig))(int) {
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    return now.sa_handler;
}

// A signal on this thread interrupts the poll; the pipe tells the poll again.
bool wake_descriptor_readable(int timeout_ms) {
    pollfd p{hangup_wake_descriptor(), POLLIN, 0};
    int ready;
    do
        ready = poll(&p, 1, timeout_ms);
    while (ready < 0 && errno == EINTR);
    return ready == 1 && (p.revents & POLLIN) != 0;
}

// Runs body in a child and returns how it ended, as waitpid reports it.
template <typename Body>
int child_status(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

class hangup_state_test : public testing::Test {
protected:
    void SetUp() override { reset_hangup_state(); }
    void TearDown() override { reset_hangup_state(); }
};

TEST_F(hangup_state_test, once_deferred_the_signals_are_recorded_first_cause_kept_and_reset_puts_them_back) {
    const auto hup_before = handler_of(SIGHUP);
    const auto term_before = handler_of(SIGTERM);
    const auto pipe_before = handler_of(SIGPIPE);
    EXPECT_EQ(hangup_wake_descriptor(), -1);
    defer_hangups();
    ASSERT_TRUE(hangups_deferred());
    ASSERT_GE(hangup_wake_descriptor(), 0);
    EXPECT_FALSE(wake_descriptor_readable(0));

    raise(SIGTERM);
    EXPECT_EQ(recorded_hangup(), hangup_cause::stop_signal);
    EXPECT_TRUE(wake_descriptor_readable(0));
    raise(SIGHUP);
    EXPECT_EQ(recorded_hangup(), hangup_cause::stop_signal);
    // A write to a closed terminal or pipe no longer ends the program.
    EXPECT_EQ(handler_of(SIGPIPE), SIG_IGN);
    EXPECT_EQ(handler_of(SIGTTOU), SIG_IGN);

    reset_hangup_state();
    EXPECT_FALSE(hangup_recorded());
    EXPECT_FALSE(hangups_deferred());
    EXPECT_EQ(hangup_wake_descriptor(), -1);
    EXPECT_EQ(handler_of(SIGHUP), hup_before);
    EXPECT_EQ(handler_of(SIGTERM), term_before);
    EXPECT_EQ(handler_of(SIGPIPE), pipe_before);
}

// Before the first command read a hang-up ends the program; one ignored by whoever started
// the game stays ignored once deferred.
TEST_F(hangup_state_test, before_deferral_a_hang_up_ends_the_program_and_an_ignored_one_stays_ignored) {
    const int ended = child_status([] { raise(SIGHUP); });
    EXPECT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == SIGHUP) << ended;

    const int ignored = child_status([] {
        signal(SIGHUP, SIG_IGN);
        defer_hangups();
        raise(SIGHUP);
        raise(SIGTERM);
        _exit(recorded_hangup() == hangup_cause::stop_signal ? 0 : 1);
    });
    EXPECT_TRUE(WIFEXITED(ignored) && WEXITSTATUS(ignored) == 0) << ignored;
}

// A key read blocked in its wait when the signal comes from elsewhere returns: the handler
// writes the pipe the read waits on.
TEST_F(hangup_state_test, a_signal_from_another_thread_wakes_a_blocked_wait) {
    defer_hangups();
    std::thread sender([] { kill(getpid(), SIGHUP); });
    // Bounded, so that a fault fails the test instead of hanging it.
    const bool woken = wake_descriptor_readable(10000);
    sender.join();
    EXPECT_TRUE(woken);
    EXPECT_EQ(recorded_hangup(), hangup_cause::terminal_closed);
}

TEST_F(hangup_state_test, a_key_read_records_a_lost_terminal_and_the_answers_are_counted) {
    record_hangup(hangup_cause::none);
    EXPECT_FALSE(hangup_recorded());
    record_hangup(hangup_cause::terminal_closed);
    record_hangup(hangup_cause::stop_signal);
    EXPECT_EQ(recorded_hangup(), hangup_cause::terminal_closed);
    EXPECT_EQ(count_hangup_answer(), 1);
    EXPECT_EQ(count_hangup_answer(), 2);
    reset_hangup_state();
    EXPECT_EQ(count_hangup_answer(), 1);
}

}  // namespace
