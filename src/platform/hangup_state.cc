/*
 * Turns a closed terminal or a stop signal into a recorded cause that the program can poll or wait
 * for. defer_hangups opens a pipe and installs the handlers; signals and ordinary callers then
 * meet in record_hangup, where the first cause silences the output signals and puts a byte in the
 * pipe. reset_hangup_state undoes all this and is also registered as a global reset.
 */
#include "platform/hangup_state.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "core/global_resets.h"

namespace {

constexpr int deferred_signals[] = {SIGHUP, SIGTERM};
constexpr int output_signals[] = {SIGPIPE, SIGTTOU};

// What the handler touches: the cause, lock-free so that a signal and a key read that both
// find the terminal gone record one cause between them, and a byte into the pipe.
static_assert(std::atomic<int>::is_always_lock_free);
struct hangup_state {
    bool deferred = false;
    std::atomic<int> cause = 0;
    bool output_signals_ignored = false;
    int wake_read = -1;
    int wake_write = -1;
    int answers = 0;
    struct sigaction deferred_previous[2] = {};
    bool deferred_installed[2] = {};
    struct sigaction output_previous[2] = {};
};

hangup_state state;

hangup_cause cause_of(int sig) {
    return sig == SIGHUP ? hangup_cause::terminal_closed : hangup_cause::stop_signal;
}

extern "C" void record_hangup_signal(int sig) { record_hangup(cause_of(sig)); }

bool open_wake_pipe() {
    int ends[2];
    // Non-blocking, so that the write in the signal handler can never stall.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    state.wake_read = ends[0];
    state.wake_write = ends[1];
    return true;
}

void close_wake_pipe() {
    for (int* end : {&state.wake_read, &state.wake_write}) {
        if (*end >= 0)
            close(*end);
        *end = -1;
    }
}

void install_recorder(int index) {
    const int sig = deferred_signals[index];
    struct sigaction current {};
    // Only queries the action, so a signal that was being ignored, as under nohup, is left alone.
    if (sigaction(sig, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return;
    struct sigaction ours {};
    ours.sa_handler = record_hangup_signal;
    sigemptyset(&ours.sa_mask);
    ours.sa_flags = 0;
    state.deferred_installed[index] = sigaction(sig, &ours, &state.deferred_previous[index]) == 0;
}

void ignore_output_signals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int i = 0; i < 2; ++i)
        sigaction(output_signals[i], &ignore, &state.output_previous[i]);
    state.output_signals_ignored = true;
}

}  // namespace

void defer_hangups() {
    if (state.deferred)
        return;
    // The pipe comes before the handlers, which write to it. If it fails, the signals keep their
    // actions and a later call tries again.
    if (!open_wake_pipe())
        return;
    state.deferred = true;
    for (int i = 0; i < 2; ++i)
        install_recorder(i);
}

bool hangups_deferred() { return state.deferred; }

void record_hangup(hangup_cause cause) {
    // The handler may interrupt code that is about to look at errno.
    const int saved_errno = errno;
    int none = 0;
    // Only the first cause gets through. A second pass would save SIG_IGN as the earlier action of
    // the output signals, and the reset could not bring the real one back.
    if (cause != hangup_cause::none && state.cause.compare_exchange_strong(none, static_cast<int>(cause))) {
        ignore_output_signals();
        // Without defer_hangups there is no pipe, but the cause is still recorded.
        if (state.wake_write >= 0) {
            const char byte = 1;
            (void)!write(state.wake_write, &byte, 1);
        }
    }
    errno = saved_errno;
}

hangup_cause recorded_hangup() { return static_cast<hangup_cause>(state.cause.load()); }

bool hangup_recorded() { return state.cause != 0; }

int hangup_wake_descriptor() { return state.wake_read; }

int count_hangup_answer() { return ++state.answers; }

void reset_hangup_state() {
    for (int i = 0; i < 2; ++i) {
        if (state.deferred_installed[i])
            sigaction(deferred_signals[i], &state.deferred_previous[i], nullptr);
        state.deferred_installed[i] = false;
        // Unless they were saved, the earlier actions are still zeroed and must not be installed.
        if (state.output_signals_ignored)
            sigaction(output_signals[i], &state.output_previous[i], nullptr);
    }
    state.output_signals_ignored = false;
    state.deferred = false;
    state.cause = 0;
    state.answers = 0;
    // Comes after the handlers are gone, so that no signal writes to a closed descriptor.
    close_wake_pipe();
}

static const global_reset_registration reset_hangup_state_registration(0, reset_hangup_state, {});
