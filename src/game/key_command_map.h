// The fixed map from a command key (after key maps, macros and digit translation) to its command.
#pragma once

#include <span>
#include <utility>

#include "game/command_ids.h"

// cmd_no_command (never cmd_none) for a key without a command.
command_id map_key_to_command(int key);

// Every key the map binds with its command, in table order: for tools that must reach every
// command, such as the key fuzzer.
std::span<const std::pair<int, command_id>> bound_command_keys();
