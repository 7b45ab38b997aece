// The record of a hang-up while a game is in play: the terminal closed (SIGHUP, or a key read
// that found it gone) or the stop signal came (SIGTERM). From the first command read of a game
// on, these signals are only recorded here, so that the game can finish what it is doing and
// save at its next command read; before it, they end the program as any fatal signal does.
#pragma once

enum class hangup_cause : int {
    none = 0,
    terminal_closed = 1,
    stop_signal = 2,
};

// Switches SIGHUP and SIGTERM to recording their cause, without SA_RESTART, so that a blocked
// read returns at once. A signal ignored when it is called stays ignored. Idempotent.
void defer_hangups();
bool hangups_deferred();

// Records the cause; the first one recorded stays. Safe in a signal handler. From then on the
// signals of writes to a closed terminal (SIGPIPE, SIGTTOU) are ignored: the game only winds
// down, and its save must not die of a write to the screen.
void record_hangup(hangup_cause cause);
hangup_cause recorded_hangup();
bool hangup_recorded();

// Becomes readable once a hang-up is recorded, for a blocking key read to wait on beside its
// input; -1 while hang-ups are not deferred.
int hangup_wake_descriptor();

// The key reads answered since the hang-up, counted by the console library; the count.
int count_hangup_answer();

// No hang-up recorded or deferred, the signals' earlier actions back (a new run in a test).
void reset_hangup_state();
