// The player's running, resting, travel and exploration state, and stopping it.
#pragma once

#include "core/hex_geometry.h"

// Run modes: above 0 a directional run (2 on its first step, then 1) or the turns
// left of a rest; below 0 the kinds of travel.
enum run_mode : int {
    RMODE_NOT_RUNNING = 0,
    RMODE_TRAVEL = -1,
    RMODE_EXPLORE = -2,
    RMODE_EXPLORE_GREEDY = -3,
    RMODE_INTERLEVEL = -4,
};

// The record the player keeps as player::auto_move.
struct run_state {
    int run_mode = RMODE_NOT_RUNNING;
    int start_magic = 0;
    int start_hp = 0;
    coord_def destination{0, 0};
    hex_vec direction;
    unsigned char side_features[3] = {};

    int mode() const { return run_mode; }
    void set_run_mode(int value) { run_mode = value; }
    void clear();
};

// Stops running, resting, travel and exploration at once.
void halt_travel();
