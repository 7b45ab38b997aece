// The identity of the current level and the travel side of level ids.
#pragma once

#include "core/place.h"

// TODO: level_id order, level_pos validity, parse_level_spec, level_type_is_dungeon and the
// branch graph (level_above, level_below, level_distance, ...).

// Equal level types and, for ordinary levels, equal branches and depths.
bool operator==(const level_id& a, const level_id& b);
// By level type, then for ordinary levels by branch and depth, then by the cell's x and y.
bool operator<(const level_pos& a, const level_pos& b);
bool operator==(const level_pos& a, const level_pos& b);

// The player's branch, depth in it and level type; special levels get branch 23 and depth -1.
level_id current_level_id();
