// The smoke over lava and the mist over swamp water that rise as time passes.
#pragma once

#include "core/hex_geometry.h"

// Once per world turn: the level's turn event, puffs over the cells of lava_water_cells for
// the time of the player's last action, and the corruption markers' turn. Nothing when no
// time passed.
void ambient_lava_water();
// Black smoke for 4 to 8 turns over lava, thin mist for 2 to 5 over shallow water, owned by
// nobody, on a cell that holds no cloud; nothing on any other feature.
void place_ambient_cloud(const coord_def& cell);
