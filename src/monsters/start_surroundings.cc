#include "monsters/start_surroundings.h"

#include "monsters/monster_death.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"

void clear_start_surroundings() {
    for (monsters& monster : current_level.mons) {
        if (monster.type == -1 || monster.pos() == you.grid_pos)
            continue;
        if (hex_distance(monster.pos(), you.grid_pos) > sight_window_radius || !see_grid(monster.pos()))
            continue;
        if (monster_type_flag(monster.type, mf_inanimate))
            continue;
        kill_monster(monster, kill_dismissed, NO_MONSTER, true);
    }
    // TODO: the floor items of those cells too while the tutorial's first event is pending,
    // with the tutorial.
}
