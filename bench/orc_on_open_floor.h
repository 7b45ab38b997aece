// A level of floor everywhere with the player at (55, 55) and an orc on a cell, for the
// benchmarks of bolts and missiles in flight.
#pragma once

#include "monsters/monster_stats.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

inline void open_level() {
    constexpr int feat_floor = 67;
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_floor));
    current_level.monster_grid.init(NO_MONSTER);
    current_level.item_grid.init(NO_ITEM);
    current_level.cloud_grid.init(NO_CLOUD);
    you.grid_pos = coord_def(55, 55);
}

// The orc in monster slot 0.
inline monsters& orc_at(const coord_def& cell) {
    constexpr int mons_orc = 14;
    monsters& m = current_level.mons[0];
    m.type = mons_orc;
    m.number = 250;
    init_monster_stats(m);
    m.x = static_cast<unsigned char>(cell.x);
    m.y = static_cast<unsigned char>(cell.y);
    current_level.monster_grid(cell) = 0;
    return m;
}
