// The identity of the current level and the travel side of level ids.
#pragma once

#include <string>

#include "core/place.h"

// TODO: level_id order, level_pos validity, level_type_is_dungeon and the
// branch graph (level_above, level_below, level_distance, ...).

// Equal level types and, for ordinary levels, equal branches and depths.
bool operator==(const level_id& a, const level_id& b);
// By level type, then for ordinary levels by branch and depth, then by the cell's x and y.
bool operator<(const level_pos& a, const level_pos& b);
bool operator==(const level_pos& a, const level_pos& b);

// The player's branch, depth in it and level type; special levels get branch 23 and depth -1.
level_id current_level_id();

// "D:3", "Lair:$", "Orc" (depth 1), "Abyss", "Pan", "Lab", "Port": the level the text names.
// A bad branch or depth throws its text as a std::string ("Invalid branch \"%s\" in spec
// \"%s\"", "Invalid depth for %s in spec \"%s\"").
level_id parse_level_spec(const std::string& spec);
