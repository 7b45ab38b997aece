/*
 * Scans the level's trap table in slot order, testing the type as well because a freed slot keeps
 * its old coordinates.
 */
#include "player/trap_lookup.h"

#include "world/level_state.h"

int find_trap_at(int x, int y) {
    for (int slot = 0; slot < MAX_TRAPS; ++slot) {
        const trap_record& trap = current_level.traps[slot];
        if (trap.type != TRAP_NONE && trap.x == x && trap.y == y)
            return slot;
    }
    return -1;
}

int trap_type_at(int x, int y) {
    const int slot = find_trap_at(x, y);
    return slot < 0 ? TRAP_TYPE_NONE_HERE : current_level.traps[slot].type;
}
