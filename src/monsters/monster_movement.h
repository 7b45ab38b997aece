// What follows when a monster has moved to another cell.
#pragma once

#include "core/hex_geometry.h"

class monsters;

// The mons_move event at the new cell, a trap there, and a fall into deep water or lava.
void monster_after_move(monsters& monster);
// Redraws the monster's old and new cells when either is in sight, unless the whole view was
// redrawn for this turn anyway.
void monster_redraw_move(const monsters& monster, const coord_def& old_cell);
