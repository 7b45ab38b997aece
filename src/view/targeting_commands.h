// The targeting commands' hexagonal directions, the feature-jump keys and the help line of
// the targeting prompt.
#pragma once

#include <string>

#include "core/hex_geometry.h"

// The six plain (1133-1140) and six shifted (1141-1148) direction commands; hex_zero for
// every other command, also for j and k (1134, 1139, 1142, 1147): the grid has no straight up.
hex_vec targeting_command_direction(int command);
// 1133-1140 become 1141-1148; every other command is returned unchanged.
int shifted_direction_command(int command);
// 1163-1167 give '^', '\\', '_', '<', '>'; any other command 0.
int feature_jump_key(int command);
// Mode 0 a direction or a target, 1 a target only.
std::string targeting_help_line(int mode);
