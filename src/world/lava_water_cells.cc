// The level's list of the cells that give off ambient clouds.
#include "world/cloud.h"

#include "core/branch.h"
#include "core/global_resets.h"
#include "names/feature_names.h"
#include "world/level_state.h"
#include "world/player.h"

// Scans the current level's feature_grid and gathers the lava cells, plus shallow water when
// you.branch is the swamp, into one shared vector. The list is a snapshot, so the level and the
// branch must be set before collect_lava_water runs.
std::vector<coord_def> lava_water_cells;

namespace {

void reset_lava_water_cells() { lava_water_cells.clear(); }

const global_reset_registration reset_lava_water_cells_registration(10, reset_lava_water_cells,
                                                                    {"lava_water_cells"});

}  // namespace

void collect_lava_water() {
    // Without this a second call would list the cells twice.
    lava_water_cells.clear();
    const bool swamp = you.branch == BRANCH_SWAMP;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            if (!in_bounds(x, y))
                continue;
            const dungeon_feature_type feature = current_level.feature_grid[x][y];
            if (feature == feat::lava || (swamp && feature == feat::shallow_water))
                lava_water_cells.emplace_back(x, y);
        }
}
