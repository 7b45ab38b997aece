// The player's own short jumps through space: the random blink and the delayed teleport.
#pragma once

// The player blinks to a random cell in view.
void random_blink(bool ignore_abyss, bool allow_control);
// Starts the pending teleport, or cancels the one that is pending.
void toggle_delayed_teleport();
