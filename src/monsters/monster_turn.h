// The monsters' turns: one pass over the level's 200 slots after each player action, and the
// actions of one monster while its energy lasts.
#pragma once

#include "core/fixed_array.h"
#include "core/hex_geometry.h"

class monsters;

// The step the monster now acting means to take this action; zero for staying put.
extern hex_vec monster_move_step;
// Set for a slot that moved during the pass: it gets no further turn in it.
extern FixedArray1D<bool, 200> monster_has_moved;

// Every monster in slot order gains energy and acts; stops at once when the player is banished.
// New monsters (flag 0x8) skip the pass; the flag is cleared for all at its end.
void run_monster_turns();
// One monster's whole turn.
void monster_take_turn(int index, monsters& monster);
