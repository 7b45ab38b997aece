#include "travel/run_state.h"

void run_state::clear() {
    run_mode = RMODE_NOT_RUNNING;
    start_magic = 0;
    start_hp = 0;
    destination = coord_def{0, 0};
    direction = hex_vec();
}

void halt_travel() {
    // TODO: stop_run on the player's run state (player::auto_move): the
    // "ch_stop_running" hook, mode 0, halting the current activity and the
    // redraw of the view. The player record does not hold its run state yet.
}
