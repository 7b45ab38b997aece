// An open hexagonal level of floor about the centre, for the travel and explore benchmarks.
#pragma once

#include "core/hex_region.h"
#include "world/level_state.h"
#include "world/map_memory.h"

// Floor within radius of the centre and rock elsewhere, known and seen within known_radius;
// no monsters, items or clouds.
inline void open_floor_level(int radius, int known_radius) {
    constexpr int floor_feature = 67;
    current_level.feature_grid.init(dungeon_feature_type{1});
    current_level.monster_grid.init(NO_MONSTER);
    current_level.cloud_grid.init(NO_CLOUD);
    current_level.item_grid.init(NO_ITEM);
    for (const hex_vec& v : hex_disc(radius)) {
        const coord_def c = (level_centre + v).cell;
        current_level.feature_grid(c) = dungeon_feature_type{floor_feature};
        if (v.length() > known_radius)
            continue;
        set_map_memory(c.x, c.y, floor_feature, 7);
        mark_map_seen(c.x, c.y);
    }
}
