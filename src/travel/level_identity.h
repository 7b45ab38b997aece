// The identity of the current level and the travel side of level ids.
#pragma once

#include "core/place.h"

// TODO: level_id equality and order, level_pos validity and order, parse_level_spec,
// level_type_is_dungeon and the branch graph (level_above, level_below, level_distance, ...).

// The player's branch, depth in it and level type; special levels get branch 23 and depth -1.
level_id current_level_id();
