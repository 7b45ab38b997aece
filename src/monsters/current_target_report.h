// The report of the player's current target that fire, throw and cast show before they ask.
#pragma once

// Previous target 201 or 202: false, silent. A target in view that the player perceives:
// "Current target: ..." and true. Otherwise "You have no current target." and false.
bool show_current_target();
