// Disarming a known trap next to the player.
#pragma once

#include "core/hex_geometry.h"

// The disarm action on the cell one step in the direction: refused while berserk or for a
// magical trap; success clears the trap and may leave its ammunition; failure may set it off.
void try_disarm_trap(const hex_vec& direction);
