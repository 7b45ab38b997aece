// The traps of a level: their kinds by depth, random traps, and traps that maps put on cells.
#pragma once

enum trap_type : int {
    TRAP_DART = 0,
    TRAP_ARROW = 1,
    TRAP_SPEAR = 2,
    TRAP_AXE = 3,
    TRAP_TELEPORT = 4,
    TRAP_AMNESIA = 5,
    TRAP_BLADE = 6,
    TRAP_BOLT = 7,
    TRAP_NET = 8,
    TRAP_VAV = 9,
    TRAP_NEEDLE = 10,
    NUM_TRAPS = 11,
    // Only as a request: any kind.
    TRAP_RANDOM = 255,
};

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
