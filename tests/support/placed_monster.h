// A monster put straight into a slot of the current level for a test: its type's rolled
// statistics, its cell in the monster grid and the behaviour the test names.
#pragma once

#include "monsters/monster_stats.h"
#include "world/level_state.h"
#include "world/monster.h"

inline monsters& place_test_monster(int slot, int type, const coord_def& cell, int behaviour) {
    monsters& m = current_level.mons[slot];
    m.type = type;
    m.number = 250;
    init_monster_stats(m);
    m.x = static_cast<unsigned char>(cell.x);
    m.y = static_cast<unsigned char>(cell.y);
    m.behaviour = behaviour;
    current_level.monster_grid(cell) = static_cast<unsigned char>(slot);
    return m;
}

// The first free slot of the level; 200 when every slot is taken.
inline int first_free_monster_slot() {
    int slot = 0;
    while (slot < MAX_MONSTERS && current_level.mons[slot].type != -1)
        ++slot;
    return slot;
}
