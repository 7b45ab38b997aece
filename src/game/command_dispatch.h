// Carrying out one command of the main loop, with the guards and toggles several commands share.
#pragma once

#include <string>

#include "game/command_ids.h"

// An action that takes game time sets player::turn_is_over; information commands leave it clear.
void dispatch_command(command_id command);

// Flips the option, prints "<name> is now on." or "... off."; returns the new value.
bool toggle_option_flag(bool& option, const std::string& name);
