// A level of solid rock with no monster and no cloud, for whole-game tests that carve the
// few cells they play on.
#pragma once

#include "names/feature_names.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/monster.h"

inline void fill_level_with_rock() {
    current_level.feature_grid.init(feat::rock_wall);
    current_level.monster_grid.init(NO_MONSTER);
    for (monsters& m : current_level.mons)
        m = monsters();
    clear_all_clouds();
}
