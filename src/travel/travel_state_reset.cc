#include "travel/travel_state_reset.h"

#include "world/player.h"
#include "travel/stash_store.h"

void reset_travel_state(bool also_stashes) {
    const int mode = you.auto_move.mode();
    you.auto_move.clear();
    you.auto_move.set_run_mode(mode);
    you.travel_x = you.travel_y = 0;
    // TODO: the interlevel travel target, the trap index grid, the exclusion list from the
    // travel cache's record of the new level, the waypoint grid and the explore stop square,
    // once travel keeps them.
    if (also_stashes)
        forget_special_level_stashes();
}
