#include "travel/travel_state_reset.h"

#include "travel/level_identity.h"
#include "travel/stash_store.h"
#include "travel/travel_cache.h"
#include "travel/travel_exclusions.h"
#include "travel/travel_squares.h"
#include "travel/travel_step.h"
#include "travel/waypoints.h"
#include "world/player.h"

namespace {

// The exclusions the cache keeps for the level just entered; none for a special level.
void take_exclusions_of_current_level() {
    current_exclusions.clear();
    if (!level_type_is_dungeon())
        return;
    if (const level_travel_info* record = travel_cache.find_level_info(current_level_id()))
        current_exclusions = record->exclusions;
}

}  // namespace

void reset_travel_state(bool also_stashes) {
    const int mode = you.auto_move.mode();
    you.auto_move.clear();
    you.auto_move.set_run_mode(mode);
    you.travel_x = you.travel_y = 0;
    // The interlevel target stays: travel between levels goes on from here.
    explore_stop_square = coord_def(0, 0);
    invalidate_trap_index_grid();
    take_exclusions_of_current_level();
    rebuild_waypoint_grid();
    if (also_stashes)
        forget_special_level_stashes();
}
