/*
 * Starts a journey to a square or level. start_interlevel_travel checks safety and reachability,
 * stores the target in the shared level_target and has the stair distances filled;
 * travel_to_level_target then refreshes this level's record, and run_to_level_target begins the
 * run. The distances must be ready before the run, which takes no target of its own.
 */
#include "travel/interlevel_travel.h"

#include "player/rest_safety.h"
#include "travel/interlevel_route.h"
#include "travel/level_identity.h"
#include "travel/travel_step.h"
#include "ui/message.h"
#include "world/player.h"
#include "world/run_state.h"

void run_to_level_target() {
    // A target without a square is reached anywhere on its level; one with a square only on that
    // exact square.
    if (level_target.place.id == current_level_id() &&
        (!level_target.has_square() || level_target.place.pos == you.position())) {
        mpr("You're already here!");
        return;
    }
    if (!level_target.has_destination())
        return;
    prepare_travel_run(RMODE_INTERLEVEL);
    last_stair_level = level_id();
    start_running(you.auto_move);
}

void travel_to_level_target() {
    if (!safe_to_rest(true))
        return;
    update_level_info(travel_cache.get_level_info(current_level_id()));
    run_to_level_target();
}

void start_interlevel_travel(const travel_target& target) {
    if (!safe_to_rest(true))
        return;
    if (!can_travel_to(target.place.id)) {
        mpr(level_type_is_dungeon() ? "Sorry, I don't know how to get there."
                                    : "Sorry, you can't auto-travel out of here.");
        return;
    }
    // Leaves before level_target is assigned, so a target from an earlier journey survives travel
    // on a special level.
    if (!level_type_is_dungeon()) {
        // Only travel on this very level is possible here.
        start_travel(target.place.pos.x, target.place.pos.y);
        return;
    }
    level_target = target;
    if (target.place.id == current_level_id()) {
        populate_target_stair_distances(target);
    } else if (!load_target_stair_distances(target)) {
        mpr("Level memory is imperfect, aborting.");
        return;
    }
    last_destination_text = describe_travel_target(target, false, false);
    travel_to_level_target();
}

void travel_to_waypoint(int n) {
    // Depth -1 marks a waypoint that is not set.
    if (n < 0 || n >= num_waypoints || travel_cache.waypoints[n].id.depth == -1)
        return;
    start_interlevel_travel(travel_target(travel_cache.waypoints[n]));
}
