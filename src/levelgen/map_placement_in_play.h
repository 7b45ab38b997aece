// Calling up a named map on the level the player is on.
#pragma once

#include "core/hex_geometry.h"

// A minivault or a secondary vault (its gate from its "_entry" tags, else floor). An
// encompassing map needs clobber outside level generation and then replaces the whole level.
// True when the map was placed.
bool dgn_place_map(int map_index, bool generating_level, bool clobber, bool no_exits, const coord_def& where);
