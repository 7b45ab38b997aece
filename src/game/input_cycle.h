// One pass of the main loop: the turn preparation, reading one command and carrying it out,
// and the world turn when the action used up the player's turn.
#pragma once

#include "game/command_ids.h"

// How a pass ended.
enum class cycle_end {
    world_advanced,  // the world turn ran (paralysis, an activity, or a timed action)
    view_redrawn,    // a command took no time: only the view was drawn
};

// The time of the action, the shield-block count and the status panel's value fields.
void prepare_turn();

// One pass as the main loop runs it.
void run_input_cycle();
// The same, saying how it ended.
cycle_end run_one_cycle();

// One key of the command context, after macro expansion and the digit translation; the
// message window is cleared unless the key is a pseudo-key.
int read_command_key();
// One key turned into a command; cmd_none when the key ran a Lua key macro.
command_id read_next_command();
// The key wait of read_next_command counts at most 300 seconds of play time.
void count_key_wait(long wait_start, long wait_end);
