/*
 * Turns a recorded hang-up into a save whose farewell names the cause.
 */
#include "game/hangup_save.h"

#include "save/game/save_game.h"

const char* hangup_farewell(hangup_cause cause) {
    switch (cause) {
    case hangup_cause::terminal_closed: return "The game was saved when the terminal closed.";
    case hangup_cause::stop_signal: return "The game was saved on the stop signal.";
    case hangup_cause::none: break;
    }
    return nullptr;
}

void save_if_hung_up() {
    // Deferred before the record is read, so that a hang-up arriving from here on is kept for this
    // check or the next.
    defer_hangups();
    if (const char* farewell = hangup_farewell(recorded_hangup()))
        save_game(true, farewell);
}
