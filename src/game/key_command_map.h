// The fixed map from a command key (after key maps, macros and digit translation) to its command.
#pragma once

#include "game/command_ids.h"

// cmd_no_command (never cmd_none) for a key without a command.
command_id map_key_to_command(int key);
