// The current level without what would stop travel for reasons of its own: no monsters, and no
// traps to teleport the player or pen it in (their cells become floor).
#pragma once

#include "world/level_state.h"
#include "world/monster.h"

inline void clear_monsters_and_traps() {
    for (monsters& m : current_level.mons)
        m = monsters();
    current_level.monster_grid.init(NO_MONSTER);
    for (trap_record& trap : current_level.traps) {
        if (trap.type != TRAP_NONE)
            current_level.feature_grid[trap.x][trap.y] = static_cast<dungeon_feature_type>(67);
        trap.type = TRAP_NONE;
    }
}
