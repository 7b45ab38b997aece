// The direction a move, run or door command carries.
#pragma once

#include "core/hex_geometry.h"
#include "game/command_ids.h"

// A move, run or open-door command with a direction (1002-1025 less the unused numbers).
bool is_direction_command(command_id command);
// Its direction; the zero vector for any other command.
hex_vec command_direction(command_id command);
// The one-step move command of one of the six directions; cmd_no_command for any other vector.
command_id move_command_for(const hex_vec& direction);
// Travel's step as a command: a move for the six directions; for no step, picking up later in
// greedy explore (run mode -3), else cmd_no_command.
command_id direction_command(const hex_vec& direction, int run_mode);
