/*
 * Starts travel for the player's commands and turns each later travel step into a command for the
 * dispatcher.
 */
#include "game/travel_commands.h"

#include "game/command_direction.h"
#include "game/travel_prompts.h"
#include "options/option_values.h"
#include "player/rest_safety.h"
#include "travel/interlevel_travel.h"
#include "travel/level_identity.h"
#include "travel/travel_cache.h"
#include "travel/travel_step.h"
#include "world/player.h"
#include "world/run_state.h"

command_id travel_step_command() {
    const travel_order order = travel_step();
    if (order.stopped)
        return cmd_no_command;
    // A stair command goes before the step, whose direction is then not looked at.
    if (order.stair_command != 0)
        return static_cast<command_id>(order.stair_command);
    return direction_command(order.step, you.auto_move.mode());
}

void travel_to_cell(int x, int y) { start_travel(x, y); }

void travel_command() {
    if (!safe_to_rest(true))
        return;
    // Done before the prompts, because they read travel_cache for the deepest known level.
    update_level_info(travel_cache.get_level_info(current_level_id()));
    const travel_target target = prompt_travel_destination(TPF_ALLOW_WAYPOINTS | TPF_ALLOW_UPDOWN |
                                                           TPF_REMEMBER_TARGET);
    // A cancelled prompt or a chosen waypoint ends here, so level_target keeps its earlier value
    // for a later repeat.
    if (!target.has_destination())
        return;
    level_target = target;
    run_to_level_target();
}

void auto_explore_command() { begin_auto_explore(current_options.explore_greedy); }
