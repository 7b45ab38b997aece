// The kinds of trap, one enumeration for the level's traps and for what they do.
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
