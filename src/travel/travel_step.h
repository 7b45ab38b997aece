// Travel to a square, auto-explore and the walking part of interlevel travel: how they start,
// and the step the travel activity asks for each turn.
#pragma once

#include "core/fixed_array.h"
#include "core/hex_geometry.h"
#include "core/place.h"
#include "world/map_memory.h"

// The map memory as the last explore step saw it; newly seen cells are those it lacks.
extern FixedArray<map_memory_cell, hex_array_size, hex_array_size> explore_map_snapshot;
// Where auto-explore last stopped for an item; (0, 0) none.
extern coord_def explore_stop_square;
// The level whose stairs interlevel travel took last; depth -1 none.
extern level_id last_stair_level;
void reset_travel_step_state();

// What travel asks for this turn: nothing (travel stopped), a stair command, or a step in the
// direction (the zero step asks greedy explore's pickup on its square).
struct travel_order {
    bool stopped = true;
    int stair_command = 0;  // 1029 up or 1030 down; 0 none
    hex_vec step;
};

// The run state for a new travel or explore run of the mode: no destination, no direction, no
// steps counted yet.
void prepare_travel_run(int mode);
// Ctrl-O. Greedy needs "stash_tracking = all"; without it plain explore runs.
void begin_auto_explore(bool greedy);
// The level map, the look command and the mouse: nothing for the player's own square.
void start_travel(int x, int y);
// One step of the running travel, explore or interlevel travel.
travel_order travel_step();
// After an automatic pickup pass: counts picked up and tried without success.
void explore_pickup_event(int did_pickup, int tried_pickup);
// 1029 for a way up or into a shop, 1030 for a way down, else 1000.
int stair_command_here();
