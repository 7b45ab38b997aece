// The player's stealth score for the current turn, which the world turn works out once and
// the monsters' perception rolls read.
#pragma once

// Set by the world turn from player_stealth; 0 at the start.
extern int current_stealth;
void reset_current_stealth();
