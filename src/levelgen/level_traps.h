// The traps of a level: their kinds by depth, random traps, and traps that maps put on cells.
#pragma once

#include "names/trap_type.h"

// The first free slot gets the trap (255: random2(11)) and the cell becomes an undiscovered
// trap; false, changing nothing, when all 100 slots are in use.
bool place_trap_at(int x, int y, int type);

// A kind by level number; the deeper, the likelier the heavier kinds. Even level 0 may give
// needle, teleportation, amnesia and, in Vav, Vav traps.
int random_trap_kind(int level_number);

// Up to random2avg(9, 2) traps on random floor cells; slots already used by a map's traps
// count against that number.
void place_random_traps(int level_number);

// The bound on the cells one random trap draws before that slot stays free.
constexpr int random_trap_cell_draws = 200;
