// Interlevel travel: starting it toward a target, a waypoint or the prompted level.
#pragma once

#include "travel/travel_target.h"

// The current level's record brought up to date, then the run toward level_target unless
// the player is already there ("You're already here!").
void travel_to_level_target();
// Travel to the target from this level, with the route's stair distances prepared first.
void start_interlevel_travel(const travel_target& target);
// Waypoint 0 to 9, when it is set.
void travel_to_waypoint(int n);
// The run toward level_target, once the prompt or the caller has set it.
void run_to_level_target();
