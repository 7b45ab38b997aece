// The fix-up after a cell's terrain changes under the player's feet or anywhere on the level.
#pragma once

#include "core/hex_geometry.h"

// With a new feature (0: only the fix-ups) the overview forgets the cell, the feature grid
// takes it and the cell's colour goes back to the feature's own.
void on_terrain_changed(const coord_def& pos, int new_feature, bool affect_player,
                        bool preserve_features, bool keep_items);
